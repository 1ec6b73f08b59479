#!/usr/bin/env bash
# `cmake --install` into a fresh prefix gives a game that runs from there: the headless demo from
# another folder gives the log of the build tree's game, plain kelso without a display finds its
# demo, the menu entry and the icon are where desktops look, and the installed game reads its own
# data, never the source tree's.
#   install_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake="$1" build="$2"
prefix="$(mktemp -d "${TMPDIR:-/tmp}/kelso-install.XXXXXX")"
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "install test: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" > "$prefix/install.log" || fail "cmake --install failed: $(cat "$prefix/install.log")"
game="$prefix/bin/kelso"
demo="$prefix/share/kelso/demo/newgame.script"
[ -x "$game" ] || fail "no $game"
[ -f "$demo" ] || fail "no $demo"
desktop="$prefix/share/applications/kelso.desktop"
[ -f "$desktop" ] || fail "no $desktop"
[ -x "$prefix/bin/$(sed -n 's/^Exec=//p' "$desktop")" ] || fail "$desktop starts no installed binary"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$desktop").svg" ] || fail "$desktop names no installed icon"

mkdir "$prefix/elsewhere"
cd "$prefix/elsewhere"
unset KELSO_DATA_DIR
run=(--headless --scene Title --script "$demo" --seed 1 --lang en --date 04-01)
"$game" "${run[@]}" --prefs "$prefix/prefs" --dump dump.json > installed.log 2> installed.err || fail "the installed demo failed: $(cat installed.err)"
"$build/kelso" "${run[@]}" --prefs "$prefix/prefs-build" > built.log 2>/dev/null || fail "the build tree's demo failed"
[ -s installed.log ] || fail "the installed demo wrote no log"
cmp -s installed.log built.log || fail "the installed demo's log differs from the build tree's"
grep -q '"scene": "MainField1"' dump.json || fail "the installed demo did not reach area 1: $(head -c 400 dump.json)"

env -u DISPLAY -u WAYLAND_DISPLAY "$game" --prefs "$prefix/prefs-plain" --lang en --date 04-01 --seconds 0.5 --dump plain.json \
  > /dev/null 2> plain.err || fail "plain kelso without a display failed: $(cat plain.err)"
grep -q '"scene": "MainField1"' plain.json || fail "plain kelso without a display did not play its demo"

mv "$prefix/share/kelso" "$prefix/share/kelso-gone"
status=0
"$game" --headless --scene Title --seconds 0.1 --prefs "$prefix/prefs-gone" > /dev/null 2> gone.err || status=$?
[ "$status" -eq 2 ] || fail "without its data the installed game exits with $status, not 2 (did it read the source tree?)"
grep -q "no game data found" gone.err || fail "without its data the installed game says: $(cat gone.err)"
