#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quorvelle, builds it and either starts the
# program from its installed program folder (run) or runs the test suite (test).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick fonts-dejavu-core
  qt6-base-dev qt6-base-dev-tools qt6-pdf-dev qt6-charts-dev libgl1-mesa-dev
  libsqlite3-dev sqlite3 libsodium-dev libbenchmark-dev libcurl4-openssl-dev minisign openssl
  libzip-dev libxlsxwriter-dev libfreexl-dev zip unzip
  libfluidsynth-dev timgm6mb-soundfont mdbtools mdbtools-dev
  unrtf poppler-utils clang
  python3-aiosmtpd
  libreoffice-calc-nogui libreoffice-impress-nogui qt6-translations-l10n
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

# The independent chord library that the transposed test charts are checked
# against (a CTest test skips itself without it).
install_chord_library() {
  command -v npm >/dev/null || return 0
  npm install --no-audit --no-fund --silent --prefix build/acordes tonal@6.5.1 >/dev/null 2>&1 \
    || echo "aviso: a biblioteca de acordes tonal não pôde ser instalada" >&2
}

# The RTF reader's fuzz target, built with clang in a folder of its own, runs
# for a short while; longer runs are made by hand (tests/fuzz/CMakeLists.txt).
fuzz_briefly() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVELLE_FUZZ=ON -DQUORVELLE_BENCH=OFF >/dev/null
  cmake --build build-fuzz --target fuzz_RtfReader
  (cd build-fuzz && ctest -R '^fuzz_' --output-on-failure)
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
    install_chord_library
    (cd build && ctest --output-on-failure --parallel "$(nproc)")
    fuzz_briefly
    ;;
  *)
    echo "uso: $0 run|test" >&2
    exit 2
    ;;
esac
