# Real window events under a virtual display, in a landscape window whose
# letterbox bars are wide: a press in a bar does nothing, a press, move and
# release in one frame shoots, a click whose release is followed by a move
# in the same frame still clicks, a touch plays like the mouse and SDL's
# mouse copy of a touch is not taken twice.
source "$(dirname "$0")/lib.sh"
if ! have_display_server; then echo "skipped: no Xvfb"; exit 0; fi
accept_terms "$WORK/data"
printf '%s' '{"groundedCubeData": [], "playerData": {"currentLevel": 2, "currentRound": 0,
  "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
  "playedMainTutorial": true, "playedHandPushTutorial": true, "tookCurrentBoost": true}}' >"$WORK/data/GameData.json"
# 1000 x 560: the logical screen is 315 points wide in the middle, bars of 342 on each side.
cat >"$WORK/s.txt" <<'S'
wait 1.2
window mousedown settingsButton
frames 5
window mouseup settingsButton
window mousemove 900 500
frames 1
wait 0.6
dump
window mousedown settingsButton
window mouseup settingsButton
frames 1
wait 0.6
window mousedown 100 300
window mouseup 100 300
frames 2
dump
window mousedown startButtonEventTrigger
window mouseup startButtonEventTrigger
wait 1.5
dump
window mousedown 100 300
window mouseup 100 300
wait 1.0
window fingerdown 900 300
window fingerup 900 300
wait 1.0
window touchmousedown 500 300
window touchmouseup 500 300
wait 1.0
dump
window mousedown 500 300
window mousemove 470 300
window mouseup 470 300
wait 1.0
dump
window fingerdown 500 300
window touchmousedown 500 300
window fingerup 500 300
window touchmouseup 500 300
wait 1.0
dump
S
ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 on_display \
  "$BRENVO" --scene 1 --seed 11 --size 1000x560 --clock 2026-12-29T10:00:00 --data-dir "$WORK/data" \
  --script "$WORK/s.txt" >"$WORK/out" 2>"$WORK/err" || { cat "$WORK/err"; fail "windowed run"; }
check() { [ "$(json_get "$WORK/out" "$1")" = "$2" ] || fail "$1 is $(json_get "$WORK/out" "$1"), expected $2"; }
# The release landed on the settings button, whatever the pointer did next.
check "(d[0]['state'], d[0]['settings']['open'])" "('Menu', True)"
# Closed again; the press in the bar started nothing.
check "(d[1]['state'], d[1]['settings']['open'])" "('Menu', False)"
check "d[2]['state']" InGame
moves=$(json_get "$WORK/out" "d[2]['moves']")
# Taps in the bars (mouse or finger) and SDL's mouse copy of a touch: no shot.
check "d[3]['moves']" "$moves"
# Press, move and release in one frame: one shot.
check "d[4]['moves']" "$((moves - 1))"
# A touch with its mouse copy: one shot, not two.
check "d[5]['moves']" "$((moves - 2))"
echo ok
