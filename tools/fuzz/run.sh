#!/usr/bin/env bash
# Fuzzes the Jet->SQLite translator with libFuzzer under ASan and UBSan,
# starting from the statement texts the builders produce.
#   tools/fuzz/run.sh [RUNS]      (default: 1,000,000 inputs)
# Needs clang and libclang-rt-14-dev. Not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-1000000}"
out=build-fuzz
mkdir -p "$out"

# The seeds come from the real builders, built as the optimised program is.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMBRIX_TESTS=OFF >/dev/null
cmake --build build-release --target lumbrix-fuzz-seeds
rm -rf "$out/seeds"
build-release/bin/lumbrix-fuzz-seeds "$out/seeds"
mkdir -p "$out/corpus"

# shellcheck disable=SC2046
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Isrc $(pkg-config --cflags Qt6Core) \
  tools/fuzz/TranslatorFuzz.cpp src/data/JetTranslator.cpp \
  $(pkg-config --libs Qt6Core) -o "$out/translator-fuzz"

# New finds go to the corpus, which is kept between runs; the seeds stay as made.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$out/translator-fuzz" -runs="$runs" -max_len=2048 -print_final_stats=1 \
  -artifact_prefix="$out/" "$out/corpus" "$out/seeds"
