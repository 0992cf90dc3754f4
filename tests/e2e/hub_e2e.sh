# The hub on a fixed wall clock: a first start's full energy and stamp, play
# spending five and loading the level, the level's end coming back to the
# hub, too little energy doing nothing, the refill measured from the stamp
# (also a stamp in the future), and time spent in the background.
source "$(dirname "$0")/lib.sh"
CLOCK=2026-12-29T10:00:00
# A player past the tutorials whose next shot completes the first task.
winning_board_save "$WORK/board.json"
# prefs ENERGY SECONDS_FROM_CLOCK DIR: a preference file with a stamp that far from the start.
prefs() {
  mkdir -p "$3"
  python3 - "$1" "$2" "$3/prefs.json" "$CLOCK" <<'P'
import json, sys, datetime
start = datetime.datetime.fromisoformat(sys.argv[4])
stamp = (start + datetime.timedelta(seconds=int(sys.argv[2]))).strftime("%Y-%m-%dT%H:%M:%SZ")
json.dump({"TermsAndPrivacyAccepted": 1, "CurrentEnergy": int(sys.argv[1]), "LastEnergyTime": stamp},
          open(sys.argv[3], "w"))
P
}
run() {  # run DIR SCRIPT OUT [CLOCK]
  "$BRENVO" --headless --data-dir "$1" --clock "${4:-$CLOCK}" --script "$2" >"$3" 2>"$3.err" || fail "run $3: $(cat "$3.err")"
}

# Started without --scene: the hub. Play, finish the level, back in the hub, play again.
accept_terms "$WORK/a"
cp "$WORK/board.json" "$WORK/a/GameData.json"
cat >"$WORK/a.txt" <<'S'
wait 1.1
dump
tap playBtn
dump
wait 9.2
tap nextLevelBtn
frames 2
dump
tap playBtn
dump
S
run "$WORK/a" "$WORK/a.txt" "$WORK/a.out"
python3 - "$WORK/a.out" "$WORK/a/prefs.json" <<'P' || fail "play and back: $(cat "$WORK/a.out")"
import json, sys
first, played, back, again = [json.loads(l) for l in open(sys.argv[1])]
assert first["scene"] == 0 and first["energy"] == 10 and first["energyTimer"] == "Full!", first
assert first["playBtnText"] == "Level: 1", first["playBtnText"]  # the saved level, as the game shows it
assert first["islands"] == [{"name": "FarmIsland", "canClick": True}], first["islands"]  # the island scene exists
assert first["camera"]["zoom"] == 55, first["camera"]
assert played["scene"] == 1 and played["energy"] == 5, played
# Back after the level: the count-down began at 15:00 when the energy was spent.
assert back["scene"] == 0 and back["energy"] == 5, back
spent = back["time"] - played["time"]
m, s = divmod(900 - int(spent), 60)
assert back["energyTimer"] in ("Energy: %02d:%02d" % (m, s), "Energy: %02d:%02d" % divmod(900 - int(spent) - 1, 60)), (back["energyTimer"], spent)
assert back["playBtnText"] == "Level: 2", back["playBtnText"]
assert again["scene"] == 1 and again["energy"] == 0, again
prefs = json.load(open(sys.argv[2]))
assert prefs["CurrentEnergy"] == 0 and prefs["LastEnergyTime"].endswith("Z"), prefs
P

# The same player 20 s later, in the hub with no energy: play does nothing.
cat >"$WORK/b.txt" <<'S'
wait 1.1
tap playBtn
frames 2
dump
S
run "$WORK/a" "$WORK/b.txt" "$WORK/b.out" 2026-12-29T10:00:20
[ "$(json_get "$WORK/b.out" "(d[0]['scene'], d[0]['energy'])")" = "(0, 0)" ] || fail "a press without energy: $(cat "$WORK/b.out")"

# Refills measured from the stamp at start.
cat >"$WORK/c.txt" <<'S'
frames 2
dump
wait 3
dump
S
check_start() {  # check_start NAME ENERGY OFFSET EXPECTED_ENERGY EXPECTED_TIMER
  prefs "$2" "$3" "$WORK/$1"
  run "$WORK/$1" "$WORK/c.txt" "$WORK/$1.out"
  got="$(json_get "$WORK/$1.out" "(d[0]['energy'], d[0]['energyTimer'])")"
  [ "$got" = "($4, '$5')" ] || fail "$1: got $got"
}
check_start three 3 -2000 5 "Energy: 11:40"
check_start nine 9 -10000 10 "Full!"
check_start future 4 3600 4 "Energy: 75:00"
# Clock set back: the count-down still runs, and energy stays in range.
[ "$(json_get "$WORK/future.out" "(d[1]['energy'], d[1]['energyTimer'])")" = "(4, 'Energy: 74:57')" ] || fail "future: $(cat "$WORK/future.out")"

# The background: frames stop, the wall clock goes on; coming back counts it.
prefs 5 -100 "$WORK/bg"
cat >"$WORK/bg.txt" <<'S'
frames 2
dump
background 900
dump
wait 2
dump
background 100000
dump
S
run "$WORK/bg" "$WORK/bg.txt" "$WORK/bg.out"
python3 - "$WORK/bg.out" <<'P' || fail "background: $(cat "$WORK/bg.out")"
import json, sys
d = [json.loads(l) for l in open(sys.argv[1])]
got = [(x["energy"], x["energyTimer"]) for x in d]
# One step of 900 s adds one energy and leaves the count-down where it was.
assert got == [(5, "Energy: 13:20"), (6, "Energy: 13:20"), (6, "Energy: 13:18"), (10, "Full!")], got
P
echo ok
