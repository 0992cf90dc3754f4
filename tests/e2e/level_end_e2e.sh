# A won level's end panel: it counts 16 down to 0 over two seconds while the
# three stars fill, whatever moves were left, and its button goes to the hub.
source "$(dirname "$0")/lib.sh"
accept_terms "$WORK/a"
# A player past the tutorials whose next shot completes the first task.
winning_board_save "$WORK/a/GameData.json"
{ echo "wait 1.1"; echo "tap startButtonEventTrigger"; echo "wait 5"
  for i in $(seq 1 120); do echo "frames 3"; echo dump; done
  echo "tap nextLevelBtn"; echo "frames 2"; echo dump; } >"$WORK/a.txt"
"$BRENVO" --headless --scene 1 --data-dir "$WORK/a" --script "$WORK/a.txt" >"$WORK/a.out" 2>"$WORK/a.err" || fail "run: $(cat "$WORK/a.err")"
python3 - "$WORK/a.out" <<'P' || fail "level end: $(tail -c 3000 "$WORK/a.out")"
import json, sys
d = [json.loads(l) for l in open(sys.argv[1])]
shown = [x for x in d[:-1] if x["levelEnd"]["shown"]]
assert shown, [x["levelEnd"] for x in d[:5]]
first = shown[0]
assert first["levelEnd"]["count"] in ("16", "15"), first["levelEnd"]
assert first["levelEnd"]["stars"][2] == 0, first["levelEnd"]
counts = [int(x["levelEnd"]["count"]) for x in shown]
assert counts == sorted(counts, reverse=True), counts
done = [x for x in shown if x["time"] >= first["time"] + 2.0]
assert done and all(x["levelEnd"]["count"] == "0" and x["levelEnd"]["stars"] == [1, 1, 1] for x in done), done[:1]
before = [x for x in shown if x["time"] < first["time"] + 1.9]
assert any(0 < x["levelEnd"]["stars"][1] < 1 for x in before), [x["levelEnd"] for x in before]
last = d[-1]
assert last["scene"] == 0 and not last["levelEnd"]["shown"], (last["scene"], last["levelEnd"])
P
echo ok
