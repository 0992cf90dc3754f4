# A saved board comes back 1 s after start, with the task of the saved level
# and a shooter cube from that task's numbers.
source "$(dirname "$0")/lib.sh"
accept_terms "$WORK/data"
cat >"$WORK/data/GameData.json" <<'J'
{"groundedCubeData": [
  {"number": 16, "Position": {"X": -2.0, "Y": 0.9, "Z": 9.0}, "Rotation": {"X": 0.0, "Y": 0.0, "Z": 0.0}, "isRainbow": false,
   "RigidbodyVelocity": {"X": 0.0, "Y": 0.0, "Z": 0.0}, "RigidbodyAngularVelocity": {"X": 0.0, "Y": 0.0, "Z": 0.0}, "fruitType": 2},
  {"number": 4, "Position": {"X": 2.0, "Y": 0.6, "Z": 12.0}, "Rotation": {"X": 0.0, "Y": 0.0, "Z": 0.0}, "isRainbow": false,
   "RigidbodyVelocity": {"X": 0.0, "Y": 0.0, "Z": 0.0}, "RigidbodyAngularVelocity": {"X": 0.0, "Y": 0.0, "Z": 0.0}, "fruitType": 1}],
 "playerData": {"currentLevel": 3, "currentRound": 12, "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
  "playedMainTutorial": true, "playedHandPushTutorial": false, "tookCurrentBoost": true}}
J
printf 'wait 0.9\ndump\nwait 0.2\ndump\n' >"$WORK/s.txt"
"$BRENVO" --headless --scene 1 --data-dir "$WORK/data" --script "$WORK/s.txt" >"$WORK/out" 2>"$WORK/err" || { cat "$WORK/err"; fail "exit $?"; }
[ "$(json_get "$WORK/out" "len(d[0]['board'])")" = 0 ] || fail "cubes restored before 1 s"
[ "$(json_get "$WORK/out" "[(c['number'], c['fruit'], round(c['position'][0]), round(c['position'][2])) for c in d[1]['board']]")" = \
  "[(16, 'Corn', -2, 9), (4, 'Aubergine', 2, 12)]" ] || fail "board: $(json_get "$WORK/out" "d[1]['board']")"
python3 - "$WORK/out" "$HERE/../../assets/data/tasks.json" <<'P' || fail "task or shooter cube wrong"
import json, sys
d = [json.loads(l) for l in open(sys.argv[1])]
tasks = json.load(open(sys.argv[2]))["tasks"]
task = tasks[2]  # level 3
want = [(n, r["fruitType"]) for r in task["requirements"] for n in r["taskList"]]
names = {0: "Apple", 1: "Aubergine", 2: "Corn", "Apple": "Apple", "Aubergine": "Aubergine", "Corn": "Corn"}
got = [(e["number"], e["fruit"]) for e in d[1]["task"]["entries"]]
assert got == [(n, names[f]) for n, f in want], (got, want)
assert d[1]["task"]["moves"] == task["numberOfMoves"] == d[1]["moves"]
shooter = d[1]["shooter"]
ranges = {names[r["fruitType"]]: r["cubeNumberRange"] for r in task["requirements"]}
assert shooter["fruit"] in ranges and shooter["number"] in ranges[shooter["fruit"]], shooter
P
echo ok
