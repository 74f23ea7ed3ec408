#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need,
# only those that are missing.
set -euo pipefail
packages=(qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libsqlcipher-dev libgif-dev libsodium-dev libofx-dev
          cmake ninja-build make g++ ccache pkgconf libgtest-dev xvfb xauth fonts-noto-cjk)
missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
