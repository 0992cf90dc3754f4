# Windowed and headless agree on replays: a game played in a real window (real
# frame times, real window events from xdotool, closed by the system) plays
# back headless to the end it was recorded with, and a replay played in a
# window, paused, stepped and sped up on its keys, ends where the headless
# playback ends.
source "$(dirname "$0")/lib.sh"
if ! have_display_server || ! command -v xdotool >/dev/null; then echo "skipped: no Xvfb or xdotool"; exit 0; fi
accept_terms "$WORK/w"
python3 - "$WORK/w/GameData.json" <<'P'
import json, sys
def cube(n, x, z):
    v = lambda a, b, c: {"X": a, "Y": b, "Z": c}
    return {"number": n, "Position": v(x, 0.8, z), "Rotation": v(0.0, 0.0, 0.0), "isRainbow": False,
            "RigidbodyVelocity": v(0.0, 0.0, 0.0), "RigidbodyAngularVelocity": v(0.0, 0.0, 0.0), "fruitType": 0}
json.dump({"groundedCubeData": [cube(2, 0.0, 7.0), cube(4, -2.0, 11.0), cube(8, 2.0, 15.0)],
           "playerData": {"currentLevel": 2, "currentRound": 4, "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
                          "playedMainTutorial": True, "playedHandPushTutorial": True, "tookCurrentBoost": True}},
          open(sys.argv[1], "w"))
P
# The GL driver and the session bus keep a few blocks until exit: not ours.
export ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1
# In a window: the menu tapped, a shot aimed and let go, then the window is
# told to close (SIGTERM, as a system's shutdown would). The tap waits for
# the board to be set up and its task defined (the game logs "tut2"), not
# for a fixed time: a start under load takes as long as it takes.
on_display bash -c '
"$1" --scene 1 --seed 5 --data-dir "$2" --size 540x960 >"$2.out" 2>"$2.err" & pid=$!
for _ in $(seq 1200); do
  grep -q tut2 "$2.err" && break
  kill -0 $pid 2>/dev/null || { echo "the game ended before its level began" >&2; exit 1; }
  sleep 0.1
done
grep -q tut2 "$2.err" || { echo "the level did not begin within 120 s" >&2; kill $pid; exit 1; }
wid=$(timeout 60 xdotool search --sync --name Brenvo | head -1)
[ -n "$wid" ] || { echo "no game window" >&2; kill $pid; exit 1; }
sleep 0.5
xdotool mousemove --window "$wid" 270 400 click 1
sleep 0.8
xdotool mousemove --window "$wid" 270 500 mousedown 1
sleep 0.1
xdotool mousemove --window "$wid" 290 500
sleep 0.2
xdotool mouseup 1
# The shot merges twice and delivers, which completes the task: the save
# then holds the next level. Under load the game runs behind the wall
# clock (its frames are clamped), so this waits for that, not for a time.
for _ in $(seq 1200); do
  grep -q "\"currentLevel\": 3" "$2/GameData.json" 2>/dev/null && break
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
sleep 0.5
kill -TERM $pid
wait $pid' _ "$BRENVO" "$WORK/w" || fail "windowed game: $(cat "$WORK/w.err")"
replay="$(ls "$WORK/w/replays/"*.replay | tail -1)"
[ -f "$replay" ] || fail "the windowed game left no replay"
"$BRENVO" --headless --replay "$replay" >"$WORK/h.out" 2>"$WORK/h.err" || fail "headless playback: $(cat "$WORK/h.err")"
# It was a real game: the shot was taken and its merges delivered the cube,
# which completed the task (the save went on to level 3).
python3 - "$WORK/h.out" <<'P' || fail "the windowed game was not played: $(cat "$WORK/h.out")"
import json, sys
d = json.loads(open(sys.argv[1]).read())
assert d["moves"] == 20 and d["save"]["playerData"]["currentLevel"] == 3, (d["moves"], d["task"], d["save"]["playerData"])
P

# Without a display a windowed playback says so and stops.
rc=0; env -u DISPLAY -u WAYLAND_DISPLAY "$BRENVO" --replay "$replay" >"$WORK/n.out" 2>"$WORK/n.err" || rc=$?
[ "$rc" -eq 2 ] && grep -q -- "--headless" "$WORK/n.err" && [ ! -s "$WORK/n.out" ] || fail "no display: $rc $(cat "$WORK/n.err")"

# A replay in a window, at its keys: paused, three frames stepped, resumed at 4x.
on_display bash -c '
"$1" --replay "$2" --size 540x960 >"$3.out" 2>"$3.err" & pid=$!
wid=$(timeout 60 xdotool search --sync --name Brenvo | head -1)
[ -n "$wid" ] || { echo "no playback window" >&2; kill $pid; exit 1; }
sleep 0.5
xdotool key --window "$wid" space
sleep 0.3
xdotool key --window "$wid" Right Right Right
sleep 0.3
xdotool key --window "$wid" space 4
wait $pid' _ "$BRENVO" "$replay" "$WORK/v" || fail "windowed playback: $(cat "$WORK/v.err")"
cmp "$WORK/h.out" "$WORK/v.out" || fail "windowed and headless playback end apart"
grep -q "replay: paused at frame" "$WORK/v.err" && grep -q "replay: speed 4x" "$WORK/v.err" ||
  fail "the playback keys were not heard: $(cat "$WORK/v.err")"
echo ok
