#!/usr/bin/env bash
# Fails on an #include against the direction of the layers, naming the file and the line, and on
# a circle of includes between files. Which library a file belongs to is read from the
# CMakeLists of its folder (target_sources, add_library, add_executable).
#   scripts/check-layers.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# What each library may include besides itself: only what lies below it.
declare -A allowed=(
  [dms_base]=""
  [dms_glucose]="dms_base"
  [dms_device]="dms_base"
  [dms_store]="dms_base dms_glucose dms_device"
  [dms_i18n]="dms_base dms_glucose dms_device dms_store"
  [dms_session]="dms_base dms_glucose dms_device dms_store dms_i18n"
  [dms_ui]="dms_base dms_glucose dms_device dms_store dms_i18n dms_session"
  [veltra-dms]="dms_base dms_glucose dms_device dms_store dms_i18n dms_session dms_ui"
  [dms_vmeter]="dms_base dms_device"
  [veltra-vmeter]="dms_base dms_device dms_vmeter"
  [veltra-nfcsim]="dms_base dms_device"
  [veltra-nfcsim-reader]="dms_device"
)
folders=(app core data device glucose i18n view report tools)

# file -> library, from the source lists of every CMakeLists.txt of the product's folders
declare -A library=()
while IFS=$'\t' read -r file lib; do
  library["$file"]="$lib"
done < <(
  find "${folders[@]}" -name CMakeLists.txt | while read -r lists; do
    dir=$(dirname "$lists")
    awk -v dir="$dir" '
      { sub(/#.*/, "") }
      match($0, /(target_sources|add_library|add_executable|qt_add_executable)\(/) {
        rest = substr($0, RSTART + RLENGTH); n = split(rest, w, /[ \t]+/); target = w[1]; inlist = 1
        for (i = 2; i <= n; i++) emit(w[i])
        if (rest ~ /\)/) inlist = 0
        next
      }
      inlist { n = split($0, w, /[ \t]+/); for (i = 1; i <= n; i++) emit(w[i]); if ($0 ~ /\)/) inlist = 0 }
      function emit(word) {
        gsub(/\)/, "", word)
        if (word ~ /\.(h|cpp)$/) printf "%s/%s\t%s\n", dir, word, target
      }' "$lists"
  done
)

status=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
for file in "${!library[@]}"; do
  [ -f "$file" ] || { echo "check-layers: $file is listed but does not exist"; status=1; }
done
re='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)"'
while IFS= read -r hit; do
  file="${hit%%:*}"; rest="${hit#*:}"; line="${rest%%:*}"; text="${rest#*:}"
  [[ "$text" =~ $re ]] || continue
  inc="${BASH_REMATCH[1]}"
  # includes are written from the top of the tree, or beside the including file
  target="$inc"
  [ -f "$target" ] || target="$(dirname "$file")/$inc"
  [ -f "$target" ] || continue
  echo "$file $target" >> "$edges"
  lib="${library[$file]}"
  other="${library[$target]:-}"
  if [ -z "$other" ]; then
    echo "$file:$line: includes $inc, which no library lists"
    status=1
  elif [ "$other" != "$lib" ] && [[ " ${allowed[$lib]-?} " != *" $other "* ]]; then
    echo "$file:$line: $lib includes $inc of $other, a layer it may not use"
    status=1
  fi
done < <(for file in "${!library[@]}"; do [ -f "$file" ] && echo "$file"; done | xargs grep -Hn '#[[:space:]]*include' || true)

if ! loop=$(tsort "$edges" 2>&1 >/dev/null); then
  echo "check-layers: files include each other in a circle:"
  echo "$loop" | sed -e '/input contains a loop/d' -e 's/^tsort: /  /'
  status=1
fi
[ "$status" = 0 ] && echo "check-layers: ${#library[@]} files, every include follows the layers, no circle"
exit "$status"
