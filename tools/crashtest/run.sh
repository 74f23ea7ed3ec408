#!/usr/bin/env bash
# Crash-consistency check: kills writers with SIGKILL at random moments and
# checks each book afterwards.
#   tools/crashtest/run.sh [SCENARIO...]     (default: every scenarios/*.sh)
# CRASH_WRITES (default 1000) and CRASH_REKEYS (default 40) set the sizes;
# CRASH_WRITE_MS (1500) and CRASH_REKEY_MS (2000) the longest a writer runs
# before it is killed, which should exceed one whole operation.
# A new scenario is a file scenarios/NAME.sh defining scenario_NAME (see
# lib.sh); the writer's modes are in Writer.cpp. Not part of ./test.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../.."
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMBRIX_TESTS=OFF >/dev/null
cmake --build build-release --target lumbrix-crash-writer lumbrix_template >/dev/null
export WRITER="$PWD/build-release/bin/lumbrix-crash-writer"
export TEMPLATE="$PWD/build-release/share/lumbrix/Lumbrix_template"
export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

# shellcheck source=tools/crashtest/lib.sh
source "$here/lib.sh"
scenarios=("$@")
if (( ${#scenarios[@]} == 0 )); then
    for file in "$here"/scenarios/*.sh; do
        scenarios+=("$(basename "$file" .sh)")
    done
fi
for name in "${scenarios[@]}"; do
    # shellcheck source=/dev/null
    source "$here/scenarios/$name.sh"
    "scenario_$name"
done
