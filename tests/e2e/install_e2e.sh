# Installed into a prefix of its own, the game runs from any working folder
# and reads the data installed beside it, not the source tree's; the menu
# entry and its icon are installed with it.
source "$(dirname "$0")/lib.sh"
BUILD="$(dirname "$BRENVO")"
while [ ! -f "$BUILD/CMakeCache.txt" ]; do
  [ "$BUILD" != / ] || fail "no build folder above $BRENVO"
  BUILD="$(dirname "$BUILD")"
done
PREFIX="$WORK/prefix with space"
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || fail "install: $(cat "$WORK/install.log")"
[ -x "$PREFIX/bin/brenvo" ] || fail "no bin/brenvo"
[ -f "$PREFIX/share/brenvo/data/levels.json" ] || fail "no share/brenvo/data"
grep -qx 'Exec=brenvo' "$PREFIX/share/applications/brenvo.desktop" || fail "no menu entry starting brenvo"
grep -q '<svg' "$PREFIX/share/icons/hicolor/scalable/apps/brenvo.svg" || fail "no icon"

mkdir -p "$WORK/elsewhere"
cd "$WORK/elsewhere"
"$PREFIX/bin/brenvo" --headless --frames 10 --data-dir "$WORK/data" >"$WORK/out" 2>&1 || fail "installed run failed: $(cat "$WORK/out")"

# Broken installed data must be what stops it: proof it read those files.
echo '{' >"$PREFIX/share/brenvo/data/levels.json"
set +e
"$PREFIX/bin/brenvo" --headless --frames 10 --data-dir "$WORK/data" >"$WORK/out" 2>&1
rc=$?
set -e
[ "$rc" -eq 3 ] || fail "broken installed data not noticed (exit $rc): $(cat "$WORK/out")"
grep -q "$PREFIX/share/brenvo/data/levels.json" "$WORK/out" || fail "the error does not name the installed file: $(cat "$WORK/out")"
# --assets still wins over the installed data.
"$PREFIX/bin/brenvo" --headless --frames 10 --assets "$HERE/../../assets" --data-dir "$WORK/data" >"$WORK/out" 2>&1 \
  || fail "--assets did not override the installed data: $(cat "$WORK/out")"
echo ok
