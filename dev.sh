#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quorvelle, builds it and either starts the
# program from its installed program folder (run) or runs the test suite (test).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-pdf-dev libgl1-mesa-dev
  libsqlite3-dev sqlite3 libsodium-dev libbenchmark-dev
  libzip-dev libxlsxwriter-dev zip unzip
  unrtf poppler-utils
)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build --parallel "$(nproc)"
  cmake --install build --prefix build/Quorvelle >/dev/null
}

case "${1:-}" in
  run)
    install_packages
    build
    exec build/Quorvelle/quorvelle
    ;;
  test)
    install_packages
    build
    cd build
    ctest --output-on-failure --parallel "$(nproc)"
    ;;
  *)
    echo "uso: $0 run|test" >&2
    exit 2
    ;;
esac
