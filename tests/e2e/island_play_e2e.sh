# Playing the idle island headless: walking into a coconut tree works it to
# the end (four swings, eight logs credited, the save holding one entry per
# credited currency, kept over a restart) and it grows back 25 s later;
# a golden chest opens after six swings and never comes back; leaving a
# tree mid-swing ends the work with the tree's life where it was; a damaged
# island save is set aside and the walk starts from the editor amounts.
source "$(dirname "$0")/lib.sh"
run() {  # run DIR SCRIPT OUT
  "$BRENVO" --headless --scene 2 --data-dir "$1" --script "$2" >"$3" 2>"$3.err" || fail "run $3: exit $? $(cat "$3.err")"
}
# walk DY SECONDS: press at the screen's middle, drag DY pixels up (negative:
# down), hold, let go. Up the screen is north on the island, where the first
# tree stands; the chest stands south.
walk() {
  printf 'press 540 900\nmove 540 %d\nwait %s\nrelease 540 %d\n' "$((900 + $1))" "$2" "$((900 + $1))"
}
# dumps N STEP: a dump every STEP seconds, N times.
dumps() { for _ in $(seq "$1"); do printf 'wait %s\ndump\n' "$2"; done; }

# The tree walk, a few steps back once it broke (a character standing at the
# trunk would start on the grown tree at once), then 30 s watching every 0.1 s.
accept_terms "$WORK/a"
{ printf 'wait 0.3\n'; walk 30 1.2; dumps 30 0.1; walk -20 0.3; dumps 300 0.1; printf 'quit\n'; } >"$WORK/tree.txt"
run "$WORK/a" "$WORK/tree.txt" "$WORK/tree.out"
python3 - "$WORK/tree.out" "$WORK/a/TaskSaveData.json" <<'P' || fail "tree walk"
import json, sys
d = [json.loads(l) for l in open(sys.argv[1])]
tree = [(x["time"], x["island"]["collectibles"][0]) for x in d]
assert all(c["kind"] == "CoconutTree" for _, c in tree)
lives = [c["life"] for _, c in tree]
# One life per landed swing, down to 0, nothing below, and back to 4.
steps = [b - a for a, b in zip(lives, lives[1:]) if b != a]
assert steps == [-1] * (lives[0]) + [4], lives
broke = next(t for t, c in tree if c["state"] == "broken")
regrew = next(t for t, c in tree if c["state"] == "regrowing")
whole = next(t for t, c in tree if t > regrew and c["state"] == "whole")
assert 24.95 <= regrew - broke <= 25.15, (broke, regrew)
assert 0.95 <= whole - regrew <= 1.15, (regrew, whole)
assert tree[-1][1] == {"kind": "CoconutTree", "life": 4, "state": "whole"}, tree[-1]
# Every resource credited: 4 swings x 2 logs x 1 wood; nothing else changed.
last = d[-1]["island"]
assert last["currencies"] == {"Wood": 8, "Stone": 0, "Gold": 0, "Pumpkin": 0}, last["currencies"]
assert all(c["state"] == "whole" for c in last["collectibles"][1:]), last["collectibles"]
assert last["character"]["speedScale"] == 1.0, last["character"]
save = json.load(open(sys.argv[2]))
assert save == {"intValues": [{"key": "Wood_Save", "value": 8}]}, save
P
printf 'wait 0.3\ndump\nquit\n' >"$WORK/look.txt"
run "$WORK/a" "$WORK/look.txt" "$WORK/again.out"
[ "$(json_get "$WORK/again.out" "d[0]['island']['currencies']['Wood']")" = 8 ] || fail "restart: $(cat "$WORK/again.out")"

# The chest: six swings, gone, and still gone long after its growth time.
accept_terms "$WORK/b"
{ printf 'wait 0.3\n'; walk -30 1.2; dumps 24 0.5; printf 'wait 110\ndump\nquit\n'; } >"$WORK/chest.txt"
run "$WORK/b" "$WORK/chest.txt" "$WORK/chest.out"
python3 - "$WORK/chest.out" <<'P' || fail "chest"
import json, sys
d = [json.loads(l) for l in open(sys.argv[1])]
chest = lambda x: next(c for c in x["island"]["collectibles"] if c["kind"] == "GoldenChest")
lives = [chest(x)["life"] for x in d]
assert [b - a for a, b in zip(lives, lives[1:]) if b != a] == [-1] * lives[0], lives
assert chest(d[-2])["state"] == "gone" and chest(d[-1]) == {"kind": "GoldenChest", "life": 0, "state": "gone"}, d[-1]
gold = d[-1]["island"]["currencies"]["Gold"]
assert 12 <= gold <= 48, gold  # 6 swings x 2 nuggets x 1 to 4
assert d[-1]["island"]["character"]["speedScale"] == 1.0
P

# Leaving mid-swing: after the first hit, turn around and walk off.
accept_terms "$WORK/c"
cat >"$WORK/leave.txt" <<'S'
wait 0.3
press 540 900
move 540 930
wait 1.45
dump
move 540 860
wait 1.0
dump
release 540 860
wait 3
dump
quit
S
run "$WORK/c" "$WORK/leave.txt" "$WORK/leave.out"
python3 - "$WORK/leave.out" <<'P' || fail "leaving mid-swing: $(cat "$WORK/leave.out")"
import json, sys
d = [json.loads(l)["island"] for l in open(sys.argv[1])]
tree = [x["collectibles"][0] for x in d]
assert tree[0] == {"kind": "CoconutTree", "life": 3, "state": "worked"}, tree[0]
assert d[0]["character"]["speedScale"] == 0.75, d[0]["character"]
assert tree[1] == {"kind": "CoconutTree", "life": 3, "state": "whole"}, tree[1]
assert d[1]["character"]["speedScale"] == 1.0, d[1]["character"]
assert d[1]["character"]["position"][2] < d[0]["character"]["position"][2] - 1, "walked off"
assert tree[2]["life"] == 3, tree[2]
P

# A damaged island save: kept aside with a warning; the walk counts from the
# editor amounts and leaves a sound file.
accept_terms "$WORK/e"
printf '{"intValues": [{"key": "Wood_Save", "value": 5' >"$WORK/e/TaskSaveData.json"
run "$WORK/e" "$WORK/tree.txt" "$WORK/damaged.out"
grep -q '^\[warning\] island save' "$WORK/damaged.out.err" || fail "no warning: $(cat "$WORK/damaged.out.err")"
[ -e "$WORK/e/TaskSaveData.json.unreadable-1" ] || fail "damaged file not kept: $(ls "$WORK/e")"
[ "$(json_get "$WORK/damaged.out" "d[-1]['island']['currencies']['Wood']")" = 8 ] || fail "damaged: not from 0"
python3 -c "import json,sys; assert json.load(open(sys.argv[1])) == {'intValues': [{'key': 'Wood_Save', 'value': 8}]}" \
  "$WORK/e/TaskSaveData.json" || fail "save after a damaged one: $(cat "$WORK/e/TaskSaveData.json")"
echo ok
