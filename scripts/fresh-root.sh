#!/usr/bin/env bash
# Proves the README's two commands on a machine with nothing installed by hand: a minimal Debian
# root (debootstrap, as root) gets a clean copy of the committed tree, runs the test command, then
# the start command under a virtual X server until the main window is up.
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

rm -rf "$root"
echo "fresh-root: debootstrap $suite into $root"
debootstrap --variant=minbase "$suite" "$root" "$mirror" > "$root.debootstrap.log" 2>&1 ||
  { tail -20 "$root.debootstrap.log"; exit 1; }
cat > "$root/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb http://deb.debian.org/debian-security $suite-security main
EOF

# only what is committed: a clone, not the work tree
git clone -q "$top" "$root/src"

bind -t proc proc "$root/proc"
bind -t sysfs sys "$root/sys"
bind --bind /dev "$root/dev"
bind -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
bind -t tmpfs tmpfs "$root/tmp"
bind -t tmpfs tmpfs "$root/run"
cp /etc/resolv.conf "$root/etc/resolv.conf"

in_root() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb "$@"; }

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
