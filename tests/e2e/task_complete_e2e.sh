# A real task played to its end: a merge makes the apple 8 of level 1, the
# level number in the save file rises by exactly one, the saved board is
# empty after the clear-out and every board cube is back in the pool within
# 0.7 s of the level ending.
source "$(dirname "$0")/lib.sh"
accept_terms "$WORK/data"; accept_terms "$WORK/check"
winning_board_save "$WORK/initial.json"
cat >"$WORK/s.txt" <<'S'
wait 1.1
tap startButtonEventTrigger
wait 0.6
dump
S
# First a short run: the merge made the apple 8 and it was delivered.
cp "$WORK/initial.json" "$WORK/check/GameData.json"
"$BRENVO" --headless --scene 1 --data-dir "$WORK/check" --script "$WORK/s.txt" >"$WORK/first" 2>/dev/null || fail "first run"
[ "$(json_get "$WORK/first" "d[0]['task']['entries'][0]['delivered']")" = True ] || fail "the apple 8 was not delivered: $(cat "$WORK/first")"
# Then the same start sampled every 3 frames through the level end and the clear-out.
for i in $(seq 1 60); do echo "frames 3"; echo dump; done >>"$WORK/s.txt"
cp "$WORK/initial.json" "$WORK/data/GameData.json"
"$BRENVO" --headless --scene 1 --data-dir "$WORK/data" --script "$WORK/s.txt" >"$WORK/out" 2>"$WORK/err" || fail "run: $(cat "$WORK/err")"
python3 - "$WORK/out" "$WORK/data/GameData.json" <<'P' || fail "level end wrong"
import json, sys
d = [json.loads(l) for l in open(sys.argv[1])]
end = next(i for i, x in enumerate(d) if x["save"]["playerData"]["currentLevel"] == 2)
assert d[end]["board"] == [], d[end]["board"]
assert d[end - 1]["activeCubes"] >= 3, d[end - 1]["activeCubes"]
# 0.7 s after the board list was emptied, no board cube is out of the pool.
later = [x for x in d[end:] if x["time"] >= d[end]["time"] + 0.7]
assert later and later[0]["activeCubes"] == 0, [(x["time"], x["activeCubes"]) for x in d[end:end + 30]]
assert all(x["save"]["playerData"]["currentLevel"] == 2 for x in d[end:])
saved = json.load(open(sys.argv[2]))
assert saved["playerData"]["currentLevel"] == 2 and saved["groundedCubeData"] == [], saved
P
echo ok
