# The card offer through the real game: a won level owes a card, the next
# level opens a row of three distinct boosts before its task, a tap counts
# the choice in the save file and defines the task 3 s later, a second tap
# changes nothing; a quit leaves the offer owed; the clear-board card sweeps
# the board with the laser before play goes on.
source "$(dirname "$0")/lib.sh"
run() {  # run DIR SCRIPT OUT
  "$BRENVO" --headless --scene 1 --seed 7 --data-dir "$1" --script "$2" >"$3" 2>"$WORK/err" || fail "run $2: $(cat "$WORK/err")"
}

# 1. Win level 1, go on through the hub: the offer opens. First find a card whose boost is counted.
accept_terms "$WORK/a"; winning_board_save "$WORK/a/GameData.json" won; cp "$WORK/a/GameData.json" "$WORK/won.json"
cat >"$WORK/open.txt" <<'S'
wait 1.1
tap startButtonEventTrigger
wait 7
tap nextLevelBtn
frames 2
tap playBtn
wait 1.2
dump
S
run "$WORK/a" "$WORK/open.txt" "$WORK/open.out"
python3 - "$WORK/open.out" >"$WORK/pick" <<'P' || fail "no offer after the won level: $(cat "$WORK/open.out")"
import json, sys
d = json.loads(open(sys.argv[1]).readline())
offered = d["cards"]["offered"]
assert d["cards"]["open"] and d["screens"]["cardUI"], d["cards"]
assert len(offered) == 3 and len(set(offered)) == 3, offered
assert d["save"]["playerData"]["tookCurrentBoost"] is False
print(next(i for i, b in enumerate(offered) if b != 1), next(b for b in offered if b != 1))
P
read -r index boost <"$WORK/pick"
cp "$WORK/won.json" "$WORK/a/GameData.json"
{ cat "$WORK/open.txt"; echo "tap cardControllers[$index]"; echo "wait 0.2"
  echo "tap cardControllers[$index]"; echo "dump"; echo "wait 2.9"; echo "dump"; echo "wait 2"; echo "dump"; } >"$WORK/pick.txt"
run "$WORK/a" "$WORK/pick.txt" "$WORK/pick.out"
python3 - "$WORK/pick.out" "$WORK/a/GameData.json" "$boost" <<'P' || fail "choice wrong: $(cat "$WORK/pick.out")"
import json, sys
opened, tapped, closed, later = [json.loads(l) for l in open(sys.argv[1])]
boost = sys.argv[3]
assert tapped["cards"]["open"] and tapped["save"]["playerData"]["collectedBoostsIds"][boost] == 1, tapped["save"]
assert tapped["sounds"].count("CardSelect") == 1, tapped["sounds"]  # the second tap did nothing
assert not closed["cards"]["open"] and not closed["screens"]["cardUI"], closed["cards"]
assert closed["task"]["moves"] == 21, closed["task"]  # level 2's task, defined by the choice
assert opened["task"]["moves"] != 21
assert later["save"]["playerData"]["collectedBoostsIds"][boost] == 1
saved = json.load(open(sys.argv[2]))["playerData"]
assert saved["collectedBoostsIds"][boost] == 1 and saved["tookCurrentBoost"] is True, saved
assert sum(saved["collectedBoostsIds"].values()) == 1, saved
P

# 2. Quit while the offer is open: it is still owed, and the next start shows it again.
accept_terms "$WORK/b"; winning_board_save "$WORK/b/GameData.json" owed
printf 'wait 1.1\ntap startButtonEventTrigger\nwait 1\ndump\nquit\n' >"$WORK/quit.txt"
run "$WORK/b" "$WORK/quit.txt" "$WORK/quit.out"
[ "$(json_get "$WORK/quit.out" "d[0]['cards']['open']")" = True ] || fail "no offer at start: $(cat "$WORK/quit.out")"
python3 -c "import json,sys; p=json.load(open(sys.argv[1]))['playerData']; assert p['tookCurrentBoost'] is False and sum(p['collectedBoostsIds'].values()) == 0, p" \
  "$WORK/b/GameData.json" || fail "the quit lost the owed offer"

# 3. Start again and take the clear-board card: the laser sweeps the board, then play goes on.
printf 'wait 1.1\ntap startButtonEventTrigger\nwait 1\ndump\n' >"$WORK/again.txt"
run "$WORK/b" "$WORK/again.txt" "$WORK/again.out"
clear="$(json_get "$WORK/again.out" "d[0]['cards']['offered'].index(1) if 1 in d[0]['cards']['offered'] else -1")"
[ "$(json_get "$WORK/again.out" "d[0]['cards']['open']")" = True ] || fail "the owed offer did not open again"
[ "$clear" -ge 0 ] || fail "seed 7 offers no clear-board card: $(cat "$WORK/again.out")"
{ cat "$WORK/again.txt"; echo "tap cardControllers[$clear]"; echo "wait 3.1"; echo "dump"
  for i in $(seq 1 16); do echo "wait 0.1"; echo "dump"; done; echo "wait 1"; echo "dump"; } >"$WORK/laser.txt"
run "$WORK/b" "$WORK/laser.txt" "$WORK/laser.out"
python3 - "$WORK/laser.out" "$WORK/b/GameData.json" <<'P' || fail "laser wrong: $(cut -c1-400 "$WORK/laser.out")"
import json, sys
d = [json.loads(l) for l in open(sys.argv[1])]
start, closing, sweep, end = d[0], d[1], d[2:-1], d[-1]
assert len(start["board"]) == 3, start["board"]
assert closing["board"] and closing["task"] is not None and closing["cards"]["open"], closing["cards"]
emptied = next(i for i, x in enumerate(sweep) if x["board"] == [])
assert 0.8 <= sweep[emptied]["time"] - closing["time"] <= 1.3, (closing["time"], sweep[emptied]["time"])
assert any("PyramidLaser" in x["sounds"] for x in sweep)
assert any(x["cards"]["open"] for x in sweep[emptied:]), "the offer ends only after the explosions"
assert not end["cards"]["open"] and end["board"] == [] and end["task"] is not None, end["cards"]
saved = json.load(open(sys.argv[2]))
assert saved["groundedCubeData"] == [] and saved["playerData"]["tookCurrentBoost"] is True, saved
assert sum(saved["playerData"]["collectedBoostsIds"].values()) == 0  # the clear-board card is never counted
P
echo ok
