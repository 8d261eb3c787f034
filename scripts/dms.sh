#!/usr/bin/env bash
# One entry for setting up, building, starting and testing the program.
#   scripts/dms.sh start [--demo|--demo-nfc]   install, build, start the program (with a virtual meter)
#   scripts/dms.sh test             install, build with ASan+UBSan, run every test; build the fuzz
#                                   targets and replay their corpora
#   scripts/dms.sh package          install, build for /usr, make the Debian package in build-package/
#   scripts/dms.sh fuzz [SECONDS]   install, build the fuzz targets (build-fuzz/), run each for SECONDS (60)
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"

packages=(
  build-essential cmake ninja-build pkg-config clang-14 libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-charts-dev qt6-svg-dev qt6-serialport-dev libqt6svg6 qt6-qpa-plugins libqt6opengl6-dev
  libgl-dev libvulkan-dev
  libsqlite3-dev libssl-dev libudev-dev libpq-dev postgresql
  libgtest-dev libgmock-dev libbenchmark-dev clang-format-14
  desktop-file-utils appstream dpkg-dev file
  xvfb xauth fonts-noto-cjk fonts-dejavu-core fonts-liberation2
  poppler-utils libreoffice-calc-nogui cups-daemon
  at-spi2-core dbus python3-pyatspi openbox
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

# The fuzz targets alone, built with clang: the layers they link and nothing else.
build_fuzzers() {
  CC=clang-14 CXX=clang++-14 cmake -S "$top" -B build-fuzz -G Ninja \
    -DDMS_BUILD_FUZZERS=ON -DDMS_BUILD_TESTS=OFF -DDMS_BUILD_BENCHMARKS=OFF
  cmake --build build-fuzz --parallel "$(nproc)"
}

fuzz_targets() { # every fuzz target built, as "binary seed-folder"
  local bin
  find "$top/build-fuzz/fuzz" -type f -name 'fuzz_*' -perm -u+x | sort | while read -r bin; do
    local folder="${bin#"$top/build-fuzz/"}"
    echo "$bin $top/${folder%/*}/corpus"
  done
}

# ASan holds freed memory back to catch a late use; its default 256 MB (and the allocator caches
# around it) made a long run climb towards the RSS limit although no input leaves anything behind.
fuzz_env() {
  export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
  export ASAN_OPTIONS="quarantine_size_mb=32:detect_leaks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}

# Every seed and former finding of every target, each input once: a crash fails the command.
replay_fuzz_corpora() {
  fuzz_env
  local bin seeds files
  while read -r bin seeds; do
    files=()
    [ -d "$seeds" ] && mapfile -t files < <(find "$seeds" -type f | sort)
    if [ ${#files[@]} -gt 0 ]; then
      "$bin" -runs=1 "${files[@]}" < /dev/null > "$top/build-fuzz/${bin##*/}.replay.log" 2>&1 ||
        { cat "$top/build-fuzz/${bin##*/}.replay.log"; echo "${bin##*/}: a corpus input fails" >&2; return 1; }
      echo "${bin##*/}: ${#files[@]} corpus inputs replayed"
    else # no seeds yet: a few hundred inputs from nothing
      "$bin" -runs=300 < /dev/null > "$top/build-fuzz/${bin##*/}.replay.log" 2>&1 ||
        { cat "$top/build-fuzz/${bin##*/}.replay.log"; echo "${bin##*/}: fails" >&2; return 1; }
      echo "${bin##*/}: no corpus, 300 inputs from nothing ran clean"
    fi
  done < <(fuzz_targets)
}

# One target for a while, its corpus kept in build-fuzz/fuzz-corpus/, findings in
# build-fuzz/fuzz-findings/; prints runs, coverage, findings and resident memory.
run_fuzzer() {
  local bin="$1" seeds="$2" seconds="$3"
  local name="${bin##*/}"
  local corpus="$top/build-fuzz/fuzz-corpus/$name" findings="$top/build-fuzz/fuzz-findings/$name"
  local log="$top/build-fuzz/fuzz-logs/$name.log"
  mkdir -p "$corpus" "$findings" "${log%/*}"
  local before
  before=$(find "$findings" -type f | wc -l)
  local dirs=("$corpus")
  [ -d "$seeds" ] && dirs+=("$seeds")
  # other builds share the machine: one target at a time, at a lower priority
  nice -n 10 "$bin" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "${dirs[@]}" < /dev/null > "$log" 2>&1 || true
  local found=$(($(find "$findings" -type f | wc -l) - before))
  # status lines "#RUNS ... cov: C ft: F ... rss: MMb"; memory after warm-up is the last one
  # within the first tenth of the runs
  awk -v name="$name" -v found="$found" '
    /^#[0-9]+/ && / rss: / {
      n = substr($1, 2) + 0
      for (i = 1; i < NF; i++) {
        if ($i == "cov:") cov = $(i + 1)
        if ($i == "ft:") ft = $(i + 1)
        if ($i == "rss:") { rss = $(i + 1); sub(/Mb$/, "", rss) }
      }
      runs[++k] = n; mem[k] = rss; last = rss
    }
    /^stat::number_of_executed_units:/ { total = $2 }
    /^stat::peak_rss_mb:/ { peak = $2 }
    END {
      if (total == "") total = (k ? runs[k] : 0)
      warm = (k ? mem[1] : 0)
      for (i = 1; i <= k; i++) if (runs[i] <= total / 10) warm = mem[i]
      printf "%-22s runs %9d  cov %5d  ft %6d  findings %d  rss %4d MB after warm-up, %4d MB at the end (peak %d MB)\n",
        name, total, cov, ft, found, warm, last, peak
    }' "$log"
  [ "$found" -eq 0 ]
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
      # a virtual meter on the cable, with 200 readings at the real wire speed; it rests 20 s after
      # each download, as if waiting for its button, and Enter in this terminal presses the button
      keys=/dev/null
      [ -t 0 ] && keys=/dev/tty
      echo "Demo meter: a download now and one 20 s after each; press Enter here to download at once."
      "$top/build/tools/vmeter/veltra-vmeter" --plug --generate 200 --paced --repeat --pause 20 < "$keys" > /dev/null &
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
    # the fuzz targets keep building with clang from the README's lines, and every seed and
    # former finding still runs clean
    build_fuzzers
    replay_fuzz_corpora
    ;;
  package)
    install_packages
    configure_and_build build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
      -DDMS_BUILD_TESTS=OFF -DDMS_BUILD_BENCHMARKS=OFF
    (cd build-package && cpack -G DEB)
    ;;
  fuzz)
    seconds="${1:-60}"
    install_packages
    build_fuzzers
    fuzz_env
    status=0
    while read -r bin seeds; do
      run_fuzzer "$bin" "$seeds" "$seconds" || status=1
    done < <(fuzz_targets)
    [ "$status" -eq 0 ] || echo "Findings (crashing inputs) are in build-fuzz/fuzz-findings/, logs in build-fuzz/fuzz-logs/." >&2
    exit "$status"
    ;;
  *)
    echo "usage: $0 start [--demo|--demo-nfc] | test | package | fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
