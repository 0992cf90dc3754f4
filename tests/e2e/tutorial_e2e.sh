# First play, through the real executable: the tutorial steps, two shots make
# a merge, nothing is saved before the tutorial ends, then the apple 4 is
# delivered, the tutorial flag is written at once and the win screen shows.
source "$(dirname "$0")/lib.sh"
accept_terms "$WORK/data"
first_play_steps >"$WORK/s.txt"
"$BRENVO" --headless --scene 1 --seed 3 --data-dir "$WORK/data" --script "$WORK/s.txt" >"$WORK/out" 2>"$WORK/err" || { cat "$WORK/err"; fail "exit $?"; }
# The same run stopped right after the merge: the disk holds only fresh data.
accept_terms "$WORK/early"
sed -n '1,/^wait 2.0$/p' "$WORK/s.txt" >"$WORK/early.txt"
"$BRENVO" --headless --scene 1 --seed 3 --data-dir "$WORK/early" --script "$WORK/early.txt" >/dev/null 2>&1 || fail "early run failed"
grep -q '"currentRound": 0,' "$WORK/early/GameData.json" || fail "a shot was saved before the tutorial ended"
grep -q '"playedMainTutorial": false' "$WORK/early/GameData.json" || fail "tutorial flag saved too early"
check() { [ "$(json_get "$WORK/out" "$1")" = "$2" ] || fail "$1 is $(json_get "$WORK/out" "$1"), expected $2"; }
# Start: an apple 2 in the shooter, 10 moves, the first tutorial open.
check "(d[0]['shooter']['number'], d[0]['shooter']['fruit'])" "(2, 'Apple')"
check "d[0]['moves']" 10
check "d[0]['tutorial']['name']" 1.1
# Two shots merged into an apple 4; the next tutorial step is up.
check "[(c['number'], c['fruit']) for c in d[1]['board']]" "[(4, 'Apple')]"
check "d[1]['tutorial']['name']" 1.3
check "d[1]['streak']" 1
check "'MergeCube' in d[1]['sounds']" True
check "d[1]['save']['playerData']['playedMainTutorial']" False
# The step about the task shows it in the top panel, not yet delivered.
check "[(t['number'], t['fruit'], t['completed']) for t in d[1]['taskImages']]" "[(4, 'Apple', False)]"
# The tutorial task: one apple 4 with 10 moves, delivered by the check.
check "(d[2]['task']['moves'], d[2]['task']['entries'][0]['number'], d[2]['task']['entries'][0]['fruit'])" "(10, 4, 'Apple')"
check "d[2]['task']['entries'][0]['delivered']" True
check "d[2]['taskImages'][0]['completed']" True
# 2 s later the level ends: the flag is written at once and the state is Win;
# the win screen follows 0.1 s later.
check "d[3]['state']" Win
check "d[3]['save']['playerData']['playedMainTutorial']" True
grep -q '"playedMainTutorial": true' "$WORK/data/GameData.json" || fail "tutorial flag not written"
check "d[4]['screens']['winUI']" True
# From the win screen on to the first real task: its cube waits in the shooter.
cat >"$WORK/next.txt" <<'S'
wait 0.3
tap nextButton
wait 1.3
tap startButtonEventTrigger
wait 0.6
dump
press 540 700
release 540 700
wait 0.2
dump
S
cat "$WORK/s.txt" "$WORK/next.txt" >"$WORK/all.txt"
rm -rf "$WORK/data3"; accept_terms "$WORK/data3"
"$BRENVO" --headless --scene 1 --seed 3 --data-dir "$WORK/data3" --script "$WORK/all.txt" >"$WORK/out3" 2>"$WORK/err3" || { cat "$WORK/err3"; fail "next run exit"; }
[ "$(json_get "$WORK/out3" "d[5]['state']")" = InGame ] || fail "not playing after the win screen"
[ "$(json_get "$WORK/out3" "d[5]['shooter'] is not None")" = True ] || fail "no cube in the shooter after the win screen"
[ "$(json_get "$WORK/out3" "d[5]['save']['playerData']['currentLevel']")" = 1 ] || fail "the run did not start at level 1"
[ "$(json_get "$WORK/out3" "d[6]['moves'] == d[5]['moves'] - 1")" = True ] || fail "the shot after the win screen did not count"
# One tap per text step and the "let go" step taken by the release itself
# reached both shots above; at no point are two end screens shown at once.
[ "$(json_get "$WORK/out3" "max(sum(1 for k in ('winUI', 'failUI', 'LevelEnding', 'levelFailed') if x['screens'].get(k)) for x in d)")" -le 1 ] \
  || fail "two end screens were shown at once"
# The aiming step played like a hand does: press at the shooter, drag 80 px
# sideways over half a second, let go. "Let go" shows while the finger is
# still down, and that one release shoots.
intro() { printf 'wait 1.2\ntap tutorialPopup\ntap tutorialPopup\nwait 0.5\ntap startButtonEventTrigger\nwait 0.3\n'; }
{ intro; cat <<'S'
press 540 700
wait 0.1
move 556 700
wait 0.1
move 572 700
wait 0.1
move 588 700
wait 0.1
move 604 700
wait 0.1
move 620 700
dump
release 620 700
wait 0.4
dump
wait 1.5
dump
S
} >"$WORK/aim.txt"
rm -rf "$WORK/aim"; accept_terms "$WORK/aim"
"$BRENVO" --headless --scene 1 --seed 3 --data-dir "$WORK/aim" --script "$WORK/aim.txt" >"$WORK/aim.out" 2>"$WORK/aim.err" || { cat "$WORK/aim.err"; fail "aim run exit"; }
a() { [ "$(json_get "$WORK/aim.out" "$1")" = "$2" ] || fail "aim: $1 is $(json_get "$WORK/aim.out" "$1"), expected $2"; }
a "(d[0]['tutorial'] or {}).get('name')" 1.2
a "d[0]['moves']" 10
a "d[1]['moves']" 9
a "d[1]['tutorial']" None
a "d[2]['tutorial']" None
a "d[2]['moves']" 9
# A tap that did not aim is not the aiming step's action: nothing pops up
# after it and nothing is shot; the drag that follows still works as above.
{ intro; cat <<'S'
press 540 700
release 540 700
wait 1.5
dump
press 540 700
wait 0.1
move 580 700
wait 0.1
move 620 700
dump
release 620 700
wait 0.4
dump
S
} >"$WORK/tap.txt"
rm -rf "$WORK/tap"; accept_terms "$WORK/tap"
"$BRENVO" --headless --scene 1 --seed 3 --data-dir "$WORK/tap" --script "$WORK/tap.txt" >"$WORK/tap.out" 2>"$WORK/tap.err" || { cat "$WORK/tap.err"; fail "tap run exit"; }
t() { [ "$(json_get "$WORK/tap.out" "$1")" = "$2" ] || fail "tap: $1 is $(json_get "$WORK/tap.out" "$1"), expected $2"; }
t "d[0]['tutorial']" None
t "d[0]['moves']" 10
t "(d[1]['tutorial'] or {}).get('name')" 1.2
t "d[2]['moves']" 9
# A flick, down and up 100 px apart with no frame between, aims and lets go
# at once: one shot, and no "let go" step left up afterwards.
{ intro; printf 'press 540 700\nrelease 640 700\nwait 0.4\ndump\nwait 1.5\ndump\n'; } >"$WORK/flick.txt"
rm -rf "$WORK/flick"; accept_terms "$WORK/flick"
"$BRENVO" --headless --scene 1 --seed 3 --data-dir "$WORK/flick" --script "$WORK/flick.txt" >"$WORK/flick.out" 2>"$WORK/flick.err" || { cat "$WORK/flick.err"; fail "flick run exit"; }
f() { [ "$(json_get "$WORK/flick.out" "$1")" = "$2" ] || fail "flick: $1 is $(json_get "$WORK/flick.out" "$1"), expected $2"; }
f "d[0]['moves']" 9
f "d[1]['tutorial']" None
f "d[1]['moves']" 9
# The same aiming step by hand in a real 540 x 960 window (half the screen's
# scale): real mouse events, 40 window points sideways over half a second.
if have_display_server; then
  { intro; cat <<'S'
window mousedown 270 350
wait 0.1
window mousemove 278 350
wait 0.1
window mousemove 286 350
wait 0.1
window mousemove 294 350
wait 0.1
window mousemove 302 350
wait 0.1
window mousemove 310 350
wait 0.1
dump
window mouseup 310 350
wait 0.4
dump
S
  } >"$WORK/win.txt"
  rm -rf "$WORK/win"; accept_terms "$WORK/win"
  ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 on_display \
    "$BRENVO" --scene 1 --seed 3 --size 540x960 --data-dir "$WORK/win" --script "$WORK/win.txt" >"$WORK/win.out" 2>"$WORK/win.err" \
    || { cat "$WORK/win.err"; fail "windowed aim run"; }
  w() { [ "$(json_get "$WORK/win.out" "$1")" = "$2" ] || fail "window: $1 is $(json_get "$WORK/win.out" "$1"), expected $2"; }
  w "((d[0]['tutorial'] or {}).get('name'), d[0]['moves'])" "('1.2', 10)"
  w "(d[1]['tutorial'], d[1]['moves'])" "(None, 9)"
fi
echo ok
