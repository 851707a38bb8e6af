#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds Solvane and then either
# starts it ("run") or runs the whole test suite and the install checks
# ("test"). JOBS=N sets the number of parallel build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-run}"
packages=(build-essential cmake pkg-config qt6-base-dev libgl1-mesa-dev libxkbcommon-dev
          fonts-dejavu-core libgtest-dev googletest libbenchmark-dev)
# Drawing the desktop icons, and checking the install and the Debian package.
packages+=(qt6-svg-dev desktop-file-utils appstream dpkg-dev file man-db)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
case "$mode" in
  run)
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSOLVANE_TESTS=OFF -DSOLVANE_BENCHMARKS=OFF
    cmake --build build/release -j"$jobs"
    exec build/release/solvane
    ;;
  test)
    # One build serves both checks: warnings are errors and the address and
    # undefined-behaviour sanitizers watch every test.
    cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSOLVANE_WERROR=ON -DSOLVANE_SANITIZE=ON
    cmake --build build/test -j"$jobs"
    # The release program installed and packaged as a distribution would.
    JOBS="$jobs" bash tools/check_install.sh
    export QT_QPA_PLATFORM=offscreen
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    ctest --test-dir build/test --output-on-failure -j"$jobs"
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
