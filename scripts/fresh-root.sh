#!/usr/bin/env bash
# Proves the README's two commands on a machine with nothing installed by hand: a minimal Debian
# root (debootstrap, as root) gets a clean copy of the committed tree, runs the test command, then
# the start command under a virtual X server until the main window is up. Then it builds the
# Debian package there and installs it into a second fresh root, where the program must start
# from its menu entry and make its database in the user's data folder.
#   scripts/fresh-root.sh [ROOT_FOLDER]      (default /var/tmp/veltra-fresh-root; made anew each run)
# Run it whenever the packages of scripts/dms.sh change. Needs root and the Debian archive.
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
root="${1:-/var/tmp/veltra-fresh-root}"
suite="${DMS_FRESH_SUITE:-bookworm}"
mirror="${DMS_FRESH_MIRROR:-http://deb.debian.org/debian}"

[ "$(id -u)" -eq 0 ] || { echo "fresh-root: run as root (debootstrap and chroot need it)" >&2; exit 2; }
command -v debootstrap >/dev/null ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap

mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
bind() { mount "$@"; mounted+=("${!#}"); }

# a minimal Debian in folder $1, with the folders a program needs mounted
make_root() {
  local dir="$1"
  rm -rf "$dir"
  echo "fresh-root: debootstrap $suite into $dir"
  debootstrap --variant=minbase "$suite" "$dir" "$mirror" > "$dir.debootstrap.log" 2>&1 ||
    { tail -20 "$dir.debootstrap.log"; exit 1; }
  printf 'deb %s %s main\ndeb %s %s-updates main\ndeb http://deb.debian.org/debian-security %s-security main\n' \
    "$mirror" "$suite" "$mirror" "$suite" "$suite" > "$dir/etc/apt/sources.list"
  bind -t proc proc "$dir/proc"
  bind -t sysfs sys "$dir/sys"
  bind --bind /dev "$dir/dev"
  bind -t devpts -o newinstance,ptmxmode=0666 devpts "$dir/dev/pts"
  bind -t tmpfs tmpfs "$dir/tmp"
  bind -t tmpfs tmpfs "$dir/run"
  cp /etc/resolv.conf "$dir/etc/resolv.conf"
}
in_dir() {
  local dir="$1"
  shift
  chroot "$dir" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb "$@"
}
in_root() { in_dir "$root" "$@"; }

make_root "$root"

# only what is committed: a clone, not the work tree
git clone -q "$top" "$root/src"

echo "fresh-root: test command"
in_root bash -c 'cd /src && scripts/dms.sh test'

echo "fresh-root: start command (it builds, then the main window must come up)"
in_root bash -c 'cd /src && export HOME=/tmp/home VELTRA_DMS_LOG=/tmp/start.log && mkdir -p "$HOME"
  setsid xvfb-run -a scripts/dms.sh start > /tmp/start.out 2>&1 &
  pid=$!
  for _ in $(seq 1 3600); do
    grep -qs "Main window shown" /tmp/start.log && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 1
  done
  shown=0
  grep -qs "Main window shown" /tmp/start.log && shown=1
  kill -- -"$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "$shown" = 1 ] || { echo "the main window did not come up:"; tail -30 /tmp/start.out; exit 1; }'
echo "fresh-root: both README commands passed in a fresh $suite root"

echo "fresh-root: Debian package"
in_root bash -c 'cd /src && scripts/dms.sh package'
pkgroot="$root-package"
make_root "$pkgroot"
cp "$root"/src/build-package/veltra-dms_*.deb "$pkgroot/tmp/"
cp "$top/scripts/package-check.sh" "$pkgroot/tmp/"
in_dir "$pkgroot" bash /tmp/package-check.sh
echo "fresh-root: the package installs and starts in a fresh $suite root"
