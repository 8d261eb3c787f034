#!/usr/bin/env bash
# One entry for setting up, building, starting and testing the program.
#   scripts/dms.sh start [--demo|--demo-nfc]   install, build, start the program (with a virtual meter)
#   scripts/dms.sh test             install, build with ASan+UBSan, run every test
#   scripts/dms.sh package          install, build for /usr, make the Debian package in build-package/
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"

packages=(
  build-essential cmake ninja-build pkg-config clang-14 libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-charts-dev qt6-svg-dev qt6-serialport-dev libqt6svg6 qt6-qpa-plugins libqt6opengl6-dev
  libgl-dev libvulkan-dev
  libsqlite3-dev libssl-dev libudev-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-format-14
  desktop-file-utils appstream dpkg-dev file
  xvfb xauth fonts-noto-cjk fonts-dejavu-core fonts-liberation2
  poppler-utils libreoffice-calc-nogui
)

install_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

configure_and_build() {
  local dir="$1"; shift
  cmake -S "$top" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}

cmd="${1:-}"
shift || true
case "$cmd" in
  start)
    install_packages
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDMS_BUILD_TESTS=OFF -DDMS_BUILD_BENCHMARKS=OFF
    if [ "${1:-}" = "--demo-nfc" ]; then
      shift
      # the simulated NFC reader with a meter of 20 readings in the field
      "$top/build/tools/nfcsim/veltra-nfcsim" tag=felica model=14 readings=20 < /dev/null > /dev/null &
      nfcsim=$!
      trap 'kill "$nfcsim" 2>/dev/null || true' EXIT
      # only a copy started for the demo honours virtual devices
      VELTRA_DMS_VIRTUAL_DEVICES=1 "$top/build/app/veltra-dms" "$@"
      exit $?
    fi
    if [ "${1:-}" = "--demo" ]; then
      shift
      # a virtual meter on the cable, with 200 readings at the real wire speed
      "$top/build/tools/vmeter/veltra-vmeter" --plug --generate 200 --paced --repeat > /dev/null &
      vmeter=$!
      trap 'kill "$vmeter" 2>/dev/null || true' EXIT
      VELTRA_DMS_VIRTUAL_DEVICES=1 "$top/build/app/veltra-dms" "$@"
      exit $?
    fi
    exec "$top/build/app/veltra-dms" "$@"
    ;;
  test)
    install_packages
    # the layers and the format are checked before anything is built
    "$top/scripts/check-layers.sh"
    find app core data device glucose i18n view report tools tests benchmarks fuzz \
      \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format-14 --dry-run -Werror
    # benchmarks are built (so they keep compiling) but not run: they are not tests
    configure_and_build build-asan -DCMAKE_BUILD_TYPE=Debug -DDMS_SANITIZE=ON -DDMS_BUILD_BENCHMARKS=ON -DDMS_WERROR=ON
    # a build that needed a package this list lacks would fail on a fresh machine
    "$top/scripts/check-deps.sh" build-asan "${packages[@]}"
    export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
    export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    ctest --test-dir build-asan --output-on-failure --timeout 300 -j "$(nproc)"
    ;;
  package)
    install_packages
    configure_and_build build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
      -DDMS_BUILD_TESTS=OFF -DDMS_BUILD_BENCHMARKS=OFF
    (cd build-package && cpack -G DEB)
    ;;
  *)
    echo "usage: $0 start [--demo|--demo-nfc] | test | package" >&2
    exit 2
    ;;
esac
