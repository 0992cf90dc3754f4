# Running out of moves: too little gold offers the shop, a gold pack makes the
# offer five moves for 100 gold, buying twice in one level charges 100 each
# time, and giving up leads through the try-again board to the hub and from
# there to a fresh level.
source "$(dirname "$0")/lib.sh"
# start DIR GOLD: a player past the tutorials on level 8 (29 moves), empty board.
start() {
  mkdir -p "$1"
  printf '{"TermsAndPrivacyAccepted": 1, "gold": %s}\n' "$2" >"$1/prefs.json"
  python3 - "$1/GameData.json" <<'P'
import json, sys
json.dump({"groundedCubeData": [], "playerData": {"currentLevel": 8, "currentRound": 4,
           "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0}, "playedMainTutorial": True,
           "playedHandPushTutorial": True, "tookCurrentBoost": True}}, open(sys.argv[1], "w"))
P
}
# shots N: N shots spread over the board, so no task is met on the way.
shots() {
  python3 - "$1" <<'P'
import sys
xs = [200, 880, 540, 300, 780, 420, 660, 250, 830, 360]
for i in range(int(sys.argv[1])):
    x = xs[i % len(xs)]
    print(f"press 540 900\nframes 1\nmove {x} 900\nframes 2\nrelease {x} 900\nwait 0.7")
P
}
run() {  # run DIR SCRIPT OUT
  "$BRENVO" --headless --scene 1 --data-dir "$1" --script "$2" >"$3" 2>"$3.err" || fail "run $3: $(cat "$3.err")"
}
screens='lambda x: {k: x["screens"][k] for k in ("levelFailed", "movesPanel", "tryAgainPanel", "shop")}'

# 99 gold: the shop, a pack, then the moves.
start "$WORK/a" 99
{ echo "wait 1.1"; echo "tap startButtonEventTrigger"; echo "wait 0.3"; shots 29; cat <<'S'
wait 0.5
dump
tap buyMoves
frames 2
dump
purchase gold_605
frames 2
dump
tap buyMoves
frames 2
dump
S
} >"$WORK/a.txt"
run "$WORK/a" "$WORK/a.txt" "$WORK/a.out"
python3 - "$WORK/a.out" "$WORK/a/prefs.json" "$WORK/a.out.err" <<P || fail "buy gold then moves: $(cat "$WORK/a.out")"
import json, sys
shown = $screens
out, shop, bought, moves = [json.loads(l) for l in open(sys.argv[1])]
assert out["moves"] == 0 and out["gold"] == 99 and out["buyMovesTxt"] == "Buy Gold", out
assert shown(out) == {"levelFailed": True, "movesPanel": True, "tryAgainPanel": False, "shop": False}, shown(out)
assert shown(shop)["shop"] and shop["gold"] == 99 and shop["moves"] == 0, shop
assert bought["gold"] == 704 and bought["buyMovesTxt"] == "Buy Moves", bought
assert shown(bought) == {"levelFailed": True, "movesPanel": True, "tryAgainPanel": False, "shop": False}, shown(bought)
assert moves["gold"] == 604 and moves["moves"] == 5 and moves["state"] == "InGame", moves
assert not shown(moves)["levelFailed"], shown(moves)
assert json.load(open(sys.argv[2]))["gold"] == 604
log = open(sys.argv[3], encoding="utf-8").read()
assert log.count("Satın alma tamamlandı: 605") == 1, log[-500:]
P

# Out of moves twice in one level, buying both times: 100 each time.
start "$WORK/b" 300
{ echo "wait 1.1"; echo "tap startButtonEventTrigger"; echo "wait 0.3"; shots 29; echo "wait 0.5"; echo dump
  echo "tap buyMoves"; echo "frames 2"; echo dump; shots 5; echo "wait 0.5"; echo dump
  echo "tap buyMoves"; echo "frames 2"; echo dump; } >"$WORK/b.txt"
run "$WORK/b" "$WORK/b.txt" "$WORK/b.out"
got="$(json_get "$WORK/b.out" "[(x['moves'], x['gold'], x['screens']['levelFailed'], x['buyMovesTxt']) for x in d]")"
[ "$got" = "[(0, 300, True, 'Buy Moves'), (5, 200, False, 'Buy Moves'), (0, 200, True, 'Buy Moves'), (5, 100, False, 'Buy Moves')]" ] ||
  fail "two purchases in a level: $got"

# Giving up: the try-again board, the hub, and play again on a fresh level.
start "$WORK/c" 500
{ echo "wait 1.1"; echo "tap startButtonEventTrigger"; echo "wait 0.3"; shots 29; cat <<'S'
wait 0.5
tap movesCloseBtn
wait 0.6
dump
tap tyAgainCloseBtn
frames 2
dump
wait 1.2
tap playBtn
wait 1.3
dump
S
} >"$WORK/c.txt"
run "$WORK/c" "$WORK/c.txt" "$WORK/c.out"
python3 - "$WORK/c.out" <<P || fail "giving up: $(cat "$WORK/c.out")"
import json, sys
shown = $screens
again, hub, fresh = [json.loads(l) for l in open(sys.argv[1])]
assert shown(again) == {"levelFailed": True, "movesPanel": False, "tryAgainPanel": True, "shop": False}, shown(again)
assert hub["scene"] == 0 and hub["gold"] == 500, hub
assert fresh["scene"] == 1 and fresh["state"] == "InGame" and fresh["moves"] == 29, fresh
assert fresh["board"] == [] and not fresh["screens"]["levelFailed"], fresh
assert fresh["gold"] == 500, fresh
P
echo ok
