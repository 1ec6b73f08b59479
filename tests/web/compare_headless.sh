#!/usr/bin/env bash
# The headless runner built to WebAssembly against the native one: for every scenario script,
# in both languages and with two seeds, the same stdout and the same dump, byte for byte.
#   tests/web/compare_headless.sh NATIVE_KELSO WEB_KELSO_NODE_JS
set -euo pipefail
native="$1"
web="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/kelso-web-compare-XXXXXX")"
trap 'rm -rf "$work"' EXIT
# emscripten 3.1.6's output fetches files its own way; node 18 and later's fetch gets in its way.
node_flags=()
if node --no-experimental-fetch -e 0 2>/dev/null; then node_flags+=(--no-experimental-fetch); fi

# Under node the program's own path is node's, so the data is named; the native run is given
# the same folder.
export KELSO_DATA_DIR="$here/data"
scripts=("$here"/tests/scenarios/*.script "$here/data/demo/newgame.script")
runs=0
failed=0
for script in "${scripts[@]}"; do
  for case in "5 en 04-01" "9 ja 12-31"; do
    read -r seed lang date <<<"$case"
    name="$(basename "$script" .script)-$seed-$lang"
    for side in native web; do
      mkdir -p "$work/$name/$side/prefs"
      args=(--headless --scene Title --script "$script" --seed "$seed" --lang "$lang" --date "$date"
        --prefs "$work/$name/$side/prefs" --dump "$work/$name/$side/dump.json")
      set +e
      if [ "$side" = native ]; then
        "$native" "${args[@]}" >"$work/$name/$side/stdout" 2>"$work/$name/$side/stderr"
      else
        node "${node_flags[@]}" "$web" "${args[@]}" >"$work/$name/$side/stdout" 2>"$work/$name/$side/stderr"
      fi
      echo "$?" >"$work/$name/$side/rc"
      set -e
    done
    runs=$((runs + 1))
    for f in rc stdout dump.json; do
      if ! cmp -s "$work/$name/native/$f" "$work/$name/web/$f"; then
        echo "compare_headless: $name: $f differs between the native and the browser build" >&2
        diff <(cat "$work/$name/native/$f" 2>/dev/null) <(cat "$work/$name/web/$f" 2>/dev/null) | head -20 >&2 || true
        failed=$((failed + 1))
      fi
    done
    if [ "$(cat "$work/$name/native/rc")" != 0 ]; then
      echo "compare_headless: $name: the native run failed:" >&2
      cat "$work/$name/native/stderr" >&2
      failed=$((failed + 1))
    fi
  done
done
echo "compare_headless: $runs runs, $failed differences"
[ "$failed" -eq 0 ]
