#!/usr/bin/env bash
# A throwaway PostgreSQL server for the tests, on a Unix socket in FOLDER and nowhere else.
#   scripts/pg-test-server.sh start FOLDER   make a new cluster there and start it (an old one goes)
#   scripts/pg-test-server.sh stop FOLDER    stop it and remove the folder
# The server refuses to run as root: as root, it runs as "nobody". Its one login, "dms", is trusted
# on the socket alone, which only the folder's owner (and root) can reach.
set -euo pipefail

cmd="${1:-}"
folder="${2:-}"
[ -n "$cmd" ] && [ -n "$folder" ] || { echo "usage: $0 start|stop FOLDER" >&2; exit 2; }

bindir="$(pg_config --bindir 2>/dev/null || true)"
if [ ! -x "$bindir/pg_ctl" ]; then
  bindir="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
fi
[ -x "$bindir/initdb" ] || { echo "no PostgreSQL server found (Debian package postgresql)" >&2; exit 1; }

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- env LC_ALL=C.UTF-8 "$@"
  else
    env LC_ALL=C.UTF-8 "$@"
  fi
}

stop_server() {
  if [ -f "$folder/data/postmaster.pid" ]; then
    as_owner "$bindir/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$folder"
}

case "$cmd" in
start)
  stop_server
  mkdir -p "$folder"
  chmod 0700 "$folder"
  [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$folder"
  as_owner "$bindir/initdb" -D "$folder/data" -U dms --auth=trust --encoding=UTF8 --no-sync \
    >"$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; exit 1; }
  as_owner "$bindir/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
    -o "-k $folder -c listen_addresses= -c fsync=off -c max_connections=200" start >/dev/null ||
    { cat "$folder/server.log" >&2; exit 1; }
  echo "test server: postgresql:///postgres?host=$folder&user=dms"
  ;;
stop)
  stop_server
  ;;
*)
  echo "usage: $0 start|stop FOLDER" >&2
  exit 2
  ;;
esac
