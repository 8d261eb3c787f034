#!/usr/bin/env bash
# Fails on an #include against the direction of the layers, naming the file, the line and the
# layers of both folders; on a folder whose CMakeLists feeds another layer's library; on a source
# file no CMakeLists lists; and on a circle of includes between files or between folders.
#
# A file's layer is read from its path, nothing else: a sub-folder named after a layer (base,
# session, widgets) holds that layer; any other folder holds the layer of its top folder.
#   scripts/check-layers.sh            check
#   scripts/check-layers.sh --folders  also print the include arrows between folders
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Layers from the bottom up, and what each may include besides itself.
declare -A allowed=(
  [base]=""
  [glucose]="base"
  [device]="base"
  [store]="base glucose device"
  [i18n]="base glucose device store"
  [session]="base glucose device store i18n"
  [widgets]="base glucose device store i18n session"
  [app]="base glucose device store i18n session widgets"
  [cli]="base glucose device store i18n session"
  [tools]="base device"
)
# The library each layer builds into.
declare -A library_of=(
  [base]=dms_base [glucose]=dms_glucose [device]=dms_device [store]=dms_store [i18n]=dms_i18n
  [session]=dms_session [widgets]=dms_ui [app]=veltra-dms [cli]=veltra-dms-cli
)
# The layer of a top folder's files outside a layer sub-folder; core, view and report hold only
# layer sub-folders.
declare -A top_layer=(
  [app]=app [cli]=cli [device]=device [data]=store [glucose]=glucose [i18n]=i18n [tools]=tools
)
folders=(app cli core data device glucose i18n view report tools)

layer_of() { # path -> $found: its layer, or nothing when the path names none
  local part
  IFS=/ read -r -a parts <<<"${1%/*}"
  for part in "${parts[@]:1}"; do
    case "$part" in base | session | widgets) found="$part"; return ;; esac
  done
  found="${top_layer[${parts[0]}]:-}"
}

status=0
edges=$(mktemp)
folder_edges=$(mktemp)
trap 'rm -f "$edges" "$folder_edges"' EXIT

# Every source file has a layer, and the CMakeLists of its folder lists it.
declare -A layer=()
while IFS= read -r file; do
  layer_of "$file"; l="$found"
  if [ -z "$l" ]; then
    echo "$file: its folder names no layer (put it in a base/, session/ or widgets/ sub-folder)"
    status=1
    continue
  fi
  layer["$file"]="$l"
  lists="${file%/*}/CMakeLists.txt"
  name="${file##*/}"
  if ! { [ -f "$lists" ] && sed 's/#.*//' "$lists" | grep -qE "(^|[[:space:](])${name//./[.]}([[:space:])]|$)"; }; then
    echo "$file: not listed in $lists"
    status=1
  fi
done < <(find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

# A folder's CMakeLists adds sources only to its own layer's library (tools build their own).
while IFS= read -r lists; do
  layer_of "$lists"; l="$found"
  [ -n "$l" ] && [ "$l" != tools ] || continue
  while IFS= read -r target; do
    if [ "$target" != "${library_of[$l]}" ]; then
      echo "$lists: adds sources to $target, but ${lists%/*}/ is the $l layer (${library_of[$l]})"
      status=1
    fi
  done < <(sed 's/#.*//' "$lists" | grep -oE '(target_sources|qt_add_resources|qt_add_executable|add_executable|add_library)\([^ )]+' | sed 's/.*(//' | sort -u)
done < <(find "${folders[@]}" -name CMakeLists.txt | sort)

# Includes follow the layers.
re='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)"'
while IFS= read -r hit; do
  file="${hit%%:*}"; rest="${hit#*:}"; line="${rest%%:*}"; text="${rest#*:}"
  [[ "$text" =~ $re ]] || continue
  inc="${BASH_REMATCH[1]}"
  # includes are written from the top of the tree, or beside the including file
  target="$inc"
  [ -f "$target" ] || target="${file%/*}/$inc"
  [ -f "$target" ] || continue
  echo "$file $target" >>"$edges"
  [ "${file%/*}" = "${target%/*}" ] || echo "${file%/*} ${target%/*}" >>"$folder_edges"
  lib="${layer[$file]:-}"
  other="${layer[$target]:-}"
  [ -n "$lib" ] || continue
  if [ -z "$other" ]; then
    echo "$file:$line: includes $inc, which is outside the program's layers"
    status=1
  elif [ "$other" != "$lib" ] && [[ " ${allowed[$lib]} " != *" $other "* ]]; then
    echo "$file:$line: includes $inc: ${file%/*}/ is the $lib layer, ${target%/*}/ the $other layer, which $lib may not use"
    status=1
  fi
done < <(for file in "${!layer[@]}"; do echo "$file"; done | sort | xargs grep -Hn '#[[:space:]]*include' || true)

if ! loop=$(tsort "$edges" 2>&1 >/dev/null); then
  echo "check-layers: files include each other in a circle:"
  echo "$loop" | sed -e '/input contains a loop/d' -e 's/^tsort: /  /'
  status=1
fi
sort -u -o "$folder_edges" "$folder_edges"
if ! loop=$(tsort "$folder_edges" 2>&1 >/dev/null); then
  echo "check-layers: folders include each other in a circle:"
  echo "$loop" | sed -e '/input contains a loop/d' -e 's/^tsort: /  /'
  status=1
fi
if [ "${1:-}" = --folders ]; then
  echo "include arrows between folders ($(wc -l <"$folder_edges")):"
  sed 's/ / -> /; s/^/  /' "$folder_edges"
fi
[ "$status" = 0 ] && echo "check-layers: ${#layer[@]} files, every include follows the layers, no circle between files or folders"
exit "$status"
