#!/usr/bin/env bash
# Run inside a fresh Debian root as root, with the package in /tmp: installs it with apt, validates
# the desktop files, and starts the program from its menu entry under a virtual X server from a
# folder it must not write into; the database must appear in the user's data folder.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get update -q > /dev/null
apt-get install -y -q --no-install-recommends /tmp/veltra-dms_*.deb > /tmp/install.log 2>&1 ||
  { tail -30 /tmp/install.log; exit 1; }
echo "package-check: installed files:"
dpkg -L veltra-dms | sort | while read -r f; do [ -d "$f" ] || echo "  $f"; done
apt-get install -y -q --no-install-recommends xvfb xauth desktop-file-utils appstream > /dev/null

entry=/usr/share/applications/example.orvane.VeltraDMS.desktop
desktop-file-validate "$entry"
appstreamcli validate --no-net /usr/share/metainfo/example.orvane.VeltraDMS.metainfo.xml
test -f /usr/lib/udev/rules.d/70-veltra-dms.rules || { echo "package-check: no udev rule"; exit 1; }

# the menu entry's command, started from a folder the program must not write into
command=$(sed -n 's/^Exec=//p' "$entry")
mkdir -p /tmp/home /tmp/elsewhere
cd /tmp/elsewhere
export HOME=/tmp/home
setsid xvfb-run -a $command > /tmp/menu-start.out 2>&1 &
pid=$!
db=/tmp/home/.local/share/Orvane/veltra-dms/db.s3db
for _ in $(seq 1 60); do
  [ -s "$db" ] && break
  sleep 1
done
kill -- -"$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ -s "$db" ] || { echo "package-check: no database in the data folder"; cat /tmp/menu-start.out; exit 1; }
[ ! -e /tmp/elsewhere/db.s3db ] || { echo "package-check: the menu start wrote into the current folder"; exit 1; }
echo "package-check: the menu entry started the program; its database is $db"
