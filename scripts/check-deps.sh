#!/usr/bin/env bash
# Fails, naming the file, when a build used a CMake package, header or library that no package of
# the set-up list provides (neither a listed package nor one it depends on): such a build passes
# only on a machine where somebody installed that package by hand.
#   scripts/check-deps.sh BUILD_FOLDER PACKAGE...
set -euo pipefail

build="$1"
shift
[ -f "$build/CMakeCache.txt" ] || { echo "check-deps: $build is not a configured build" >&2; exit 2; }

# The listed packages and everything they depend on (pre-depends included), as installed here.
closure=$(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
  --no-breaks --no-replaces --no-enhances "$@" 2>/dev/null |
  sed -n -e 's/^\([^ <][^ ]*\)$/\1/p' -e 's/^ *|\?\(Pre\)\?Depends: \([^ <][^ ]*\)$/\2/p' |
  sed 's/:.*$//' | sort -u)

# What the build read from outside the tree: CMake package folders, headers, linked libraries.
used=$(
  {
    # a package folder may be shared; its config file names the package that was really used
    sed -n 's/^[A-Za-z0-9_]*_DIR:PATH=\(\/.*\)$/\1/p' "$build/CMakeCache.txt" |
      while read -r dir; do find "$dir" -maxdepth 1 -iname '*config.cmake' 2>/dev/null; done
    ninja -C "$build" -t deps 2>/dev/null | sed -n 's/^ *\(\/[^ ]*\)$/\1/p'
    grep -ho '/usr/[^ "]*\.\(so\|a\)\(\.[0-9.]*\)\?' "$build/build.ninja" 2>/dev/null
  } | grep -v -e "^$build" -e "^$(pwd)" | grep '^/usr/' | sort -u
)

# Each file's packages; /usr-merged systems may list a file under /lib instead of /usr/lib.
declare -A owner=()
lookup() {
  local prefix="$1"
  while IFS= read -r line; do
    owner["$prefix${line#*: }"]="${line%%: *}"
  done < <(xargs -r -d '\n' dpkg-query -S 2>/dev/null || true)
}
lookup "" <<< "$used"
lookup /usr < <(for path in $used; do [ -n "${owner[$path]:-}" ] || echo "${path#/usr}"; done)

missing=0
declare -A reported=()
for path in $used; do
  pkgs="${owner[$path]:-}"
  if [ -z "$pkgs" ]; then
    # CMake folders and files that no package installed: made by hand
    echo "check-deps: $path belongs to no package (installed by hand?)"
    missing=1
    continue
  fi
  ok=0
  for p in ${pkgs//,/ }; do
    p="${p%%:*}"
    grep -qxF "$p" <<< "$closure" && { ok=1; break; }
  done
  if [ "$ok" = 0 ] && [ -z "${reported[$pkgs]:-}" ]; then
    echo "check-deps: the build used $path from '$pkgs', which scripts/dms.sh does not install"
    reported["$pkgs"]=1
    missing=1
  fi
done
[ "$missing" = 0 ] && echo "check-deps: every file the build used comes from a listed package ($(echo "$used" | wc -l) files)"
exit "$missing"
