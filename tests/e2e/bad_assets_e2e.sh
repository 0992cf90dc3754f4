# A malformed data file stops the game at start with a message naming the
# file, the task and the field, and a non-zero exit code.
source "$(dirname "$0")/lib.sh"
cp -r "$HERE/../../assets" "$WORK/assets"
python3 - "$WORK/assets/data/tasks.json" <<'P'
import json, sys
d = json.load(open(sys.argv[1]))
d["tasks"][2]["requirements"][0]["taskList"] = [8, 12]
json.dump(d, open(sys.argv[1], "w"))
P
if "$BRENVO" --headless --scene 1 --frames 5 --assets "$WORK/assets" --data-dir "$WORK/data" >"$WORK/out" 2>"$WORK/err"; then
  fail "started with a bad task file"
fi
grep -q "tasks.json" "$WORK/err" || fail "no file named: $(cat "$WORK/err")"
grep -q "task 3" "$WORK/err" || fail "no task named: $(cat "$WORK/err")"
grep -q "taskList" "$WORK/err" || fail "no field named: $(cat "$WORK/err")"
# A sprite list without one of the settings toggles' faces is refused too.
python3 - "$WORK/assets/data/sprites.json" <<'P'
import json, sys
d = json.load(open(sys.argv[1]))
d["sprites"] = [s for s in d["sprites"] if s["spriteName"] != "MusicDisabled"]
json.dump(d, open(sys.argv[1], "w"))
P
cp "$HERE/../../assets/data/tasks.json" "$WORK/assets/data/tasks.json"
if "$BRENVO" --headless --frames 5 --assets "$WORK/assets" --data-dir "$WORK/data" >"$WORK/out" 2>"$WORK/err"; then
  fail "started without the MusicDisabled sprite"
fi
grep -q "sprites.json" "$WORK/err" || fail "no file named: $(cat "$WORK/err")"
grep -q "MusicDisabled" "$WORK/err" || fail "no sprite named: $(cat "$WORK/err")"
echo ok
