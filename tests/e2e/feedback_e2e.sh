# Every moment of a first play is heard and felt, through the real executable:
# the tutorial's shots and merge, the delivery, the completed task and its
# clear-out, the win, then a shot of the next level and a fail. Each dump
# lists exactly the sounds and haptics since the one before. With effects
# switched off no effect is heard; with vibrations off nothing is felt.
source "$(dirname "$0")/lib.sh"
{ first_play_steps; cat <<'S'
wait 0.3
tap nextButton
wait 1.3
tap startButtonEventTrigger
wait 0.6
dump
press 540 700
release 540 700
wait 0.2
key F
wait 0.5
dump
S
} >"$WORK/s.txt"
run() {  # data folder, extra preferences
  mkdir -p "$WORK/$1"
  printf '{"TermsAndPrivacyAccepted": 1%s}\n' "$2" >"$WORK/$1/prefs.json"
  "$BRENVO" --headless --scene 1 --seed 3 --debug-keys --data-dir "$WORK/$1" --script "$WORK/s.txt" >"$WORK/$1.out" 2>"$WORK/$1.err" ||
    { cat "$WORK/$1.err"; fail "$1: exit $?"; }
}
run all ""
run quiet ', "sfxEnabled": 0'
run still ', "vibrationsEnabled": 0'
python3 - "$WORK" <<'P' || fail "sounds or haptics wrong"
import json, sys
def read(name):
    return [json.loads(l) for l in open(f"{sys.argv[1]}/{name}.out") if l.strip()]
# (state, sounds, haptics) at each dump.
expected = [
    ("Menu", [], []),
    ("InGame", ["ThrowCube", "ThrowCube", "MergeCube"], ["HeavyImpact"]),  # two shots and their merge
    ("InGame", [], []),                                                    # the tutorial step closes
    ("Win", ["CubesToPyramid", "TaskCompleted", "PyramidLaser"], ["Success"]),  # delivery, task, clear-out
    ("Win", [], []),
    ("InGame", [], []),                                                    # the next level starts
    ("Fail", ["ThrowCube"], ["Failure"]),
]
for name, sounds_on, haptics_on in (("all", True, True), ("quiet", False, True), ("still", True, False)):
    dumps = read(name)
    got = [(d["state"], d["sounds"], d["haptics"]) for d in dumps]
    want = [(s, a if sounds_on else [], h if haptics_on else []) for s, a, h in expected]
    assert got == want, (name, got)
P
echo ok
