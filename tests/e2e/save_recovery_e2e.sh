# A damaged save is kept aside, the game starts fresh with a warning, exit 0.
source "$(dirname "$0")/lib.sh"
accept_terms "$WORK/data"
printf '{"groundedCubeData": [{"number": 4' >"$WORK/data/GameData.json"
printf 'wait 0.3\ndump\nquit\n' >"$WORK/s.txt"
"$BRENVO" --headless --scene 1 --data-dir "$WORK/data" --script "$WORK/s.txt" >"$WORK/out" 2>"$WORK/err" || fail "exit code $?"
grep -q '^\[warning\] save file .*unusable' "$WORK/err" || fail "no warning"
ls "$WORK/data" | grep -q '^GameData.json.unreadable-1$' || fail "damaged file not kept"
[ "$(cat "$WORK/data/GameData.json.unreadable-1")" = '{"groundedCubeData": [{"number": 4' ] || fail "kept file changed"
[ "$(json_get "$WORK/out" "d[0]['save']['playerData']['currentLevel']")" = 1 ] || fail "not fresh"
grep -q '"currentLevel": 1' "$WORK/data/GameData.json" || fail "fresh data not written"
echo ok
