# The idle island headless: it starts with --scene 2 and dumps its section;
# the hub's island button opens it and its back button returns; a saved
# amount is shown after a restart; a damaged island save is kept aside with
# a warning and the island starts from the editor amounts, exit code 0; a
# malformed island.json stops the start naming the file and the field.
source "$(dirname "$0")/lib.sh"
run() {  # run DIR SCRIPT OUT [more options]
  local dir="$1" script="$2" out="$3"
  shift 3
  "$BRENVO" --headless --data-dir "$dir" --script "$script" "$@" >"$out" 2>"$out.err" || fail "run $out: exit $? $(cat "$out.err")"
}

# A first start on the island: every currency at its editor amount, nothing shown, no file.
accept_terms "$WORK/a"
printf 'wait 0.5\ndump\nquit\n' >"$WORK/first.txt"
run "$WORK/a" "$WORK/first.txt" "$WORK/a.out" --scene 2
python3 - "$WORK/a.out" "$HERE/../../assets/data/island.json" <<'P' || fail "first start: $(cat "$WORK/a.out")"
import json, sys
d = json.loads(open(sys.argv[1]).readline())
authored = json.load(open(sys.argv[2]))
assert d["scene"] == 2, d
isl = d["island"]
assert isl["currencies"] == {c["rewardType"]: c["amount"] for c in authored["currencies"]}, isl
assert isl["inventory"] == [], isl  # editor amounts of 0 show no row
assert isl["notices"] == [], isl
# Every collectible whole at its full life, the character at full speed.
full = {"CoconutTree": 4, "StoneOre": 5, "GoldenChest": 6, "SoloPumpkin": 3}
assert isl["collectibles"] and all(c["state"] == "whole" and c["life"] == full[c["kind"]] for c in isl["collectibles"]), isl
assert isl["character"]["speedScale"] == 1.0 and len(isl["character"]["position"]) == 3, isl
P
[ -e "$WORK/a/TaskSaveData.json" ] && fail "a first start wrote the island save"

# From the hub: the island button opens the island, its back button returns.
cat >"$WORK/hub.txt" <<'S'
wait 0.5
tap islandBtn
frames 3
dump
tap backBtn
frames 3
dump
S
run "$WORK/a" "$WORK/hub.txt" "$WORK/hub.out"
[ "$(json_get "$WORK/hub.out" "[x['scene'] for x in d]")" = "[2, 0]" ] || fail "hub and back: $(cat "$WORK/hub.out")"
[ "$(json_get "$WORK/hub.out" "'island' in d[1]")" = "False" ] || fail "the hub dumps an island"

# A save of an earlier run: its amounts are what the island shows, the
# filled rows on the panel, and the file is left as it was.
accept_terms "$WORK/b"
cat >"$WORK/b/TaskSaveData.json" <<'J'
{
  "intValues": [
    {
      "key": "Stone_Save",
      "value": 3
    },
    {
      "key": "Wood_Save",
      "value": 12
    },
    {
      "key": "Wood_Save",
      "value": 99
    }
  ]
}
J
cp "$WORK/b/TaskSaveData.json" "$WORK/b.saved"
run "$WORK/b" "$WORK/first.txt" "$WORK/b.out" --scene 2
[ "$(json_get "$WORK/b.out" "(d[0]['island']['currencies']['Wood'], d[0]['island']['currencies']['Stone'])")" = "(12, 3)" ] ||
  fail "saved amounts: $(cat "$WORK/b.out")"
[ "$(json_get "$WORK/b.out" "[r['currency'] for r in d[0]['island']['inventory']]")" = "['Wood', 'Stone']" ] ||
  fail "rows: $(cat "$WORK/b.out")"
cmp -s "$WORK/b/TaskSaveData.json" "$WORK/b.saved" || fail "reading changed the save"

# A damaged save: kept aside with a warning, the editor amounts, exit code 0.
accept_terms "$WORK/c"
printf '{"intValues": [{"key": "Wood_Save", "val' >"$WORK/c/TaskSaveData.json"
run "$WORK/c" "$WORK/first.txt" "$WORK/c.out" --scene 2
grep -q '^\[warning\] island save .*unusable' "$WORK/c.out.err" || fail "no warning: $(cat "$WORK/c.out.err")"
[ "$(cat "$WORK/c/TaskSaveData.json.unreadable-1")" = '{"intValues": [{"key": "Wood_Save", "val' ] || fail "damaged file not kept"
[ "$(json_get "$WORK/c.out" "d[0]['island']['currencies']['Wood']")" = 0 ] || fail "not the editor amount: $(cat "$WORK/c.out")"

# A malformed island.json stops the start, naming the file and the field.
cp -r "$HERE/../../assets" "$WORK/assets"
python3 - "$WORK/assets/data/island.json" <<'P'
import json, sys
d = json.load(open(sys.argv[1]))
d["currencies"][1]["amount"] = "lots"
json.dump(d, open(sys.argv[1], "w"))
P
if "$BRENVO" --headless --scene 2 --frames 5 --assets "$WORK/assets" --data-dir "$WORK/d" >"$WORK/d.out" 2>"$WORK/d.err"; then
  fail "started with a bad island file"
fi
grep -q "island.json" "$WORK/d.err" || fail "no file named: $(cat "$WORK/d.err")"
grep -q "currencies\[1\].amount" "$WORK/d.err" || fail "no field named: $(cat "$WORK/d.err")"
echo ok
