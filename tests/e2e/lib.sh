# Shared helpers for the end-to-end scripts. $1 of each script is the game binary.
set -euo pipefail
BRENVO="$1"
HERE="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# on_display [-s WxHxD] CMD...: CMD on a virtual display of its own, started
# for it and stopped after (tools/with-display: no display numbers shared
# with tests or builds running beside it, and no waiting for ever).
WITH_DISPLAY="$HERE/../../tools/with-display"
on_display() { "$WITH_DISPLAY" "$@"; }
have_display_server() { command -v Xvfb >/dev/null && command -v xauth >/dev/null; }
# json_get FILE EXPR: evaluates a Python expression over the dump lines `d` (a list).
json_get() { python3 -c "import json,sys; d=[json.loads(l) for l in open(sys.argv[1]) if l.strip()]; print($2)" "$1"; }
# accept_terms DIR: the player of DIR accepted the terms in an earlier run, so
# the one-time notice stays away (scripts about other things start from here).
accept_terms() { mkdir -p "$1"; printf '{"TermsAndPrivacyAccepted": 1}\n' >"$1/prefs.json"; }
# winning_board_save FILE [owed]: the save of a player past the tutorials on
# level 1 whose next merge completes the first task. With "owed", a card offer
# is owed instead and the board holds cubes that merge nothing.
winning_board_save() {
python3 - "$1" "${2:-}" <<'P'
import json, sys
def cube(n, f, x, z, vz=0.0):
    v = lambda a, b, c: {"X": a, "Y": b, "Z": c}
    return {"number": n, "Position": v(x, 0.8, z), "Rotation": v(0.0, 0.0, 0.0), "isRainbow": False,
            "RigidbodyVelocity": v(0.0, 0.0, vz), "RigidbodyAngularVelocity": v(0.0, 0.0, 0.0), "fruitType": f}
board = [cube(4, 0, 0.0, 14.0), cube(4, 0, 0.0, 8.0, 14.0), cube(2, 2, -2.5, 10.0), cube(16, 1, 2.5, 12.0), cube(32, 2, -2.5, 17.0)]
if sys.argv[2] == "owed":
    board = [cube(2, 0, -2.5, 12.0), cube(16, 1, 2.5, 12.0), cube(32, 2, 0.0, 17.0)]
json.dump({"groundedCubeData": board, "playerData": {"currentLevel": 1, "currentRound": 4,
           "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0}, "playedMainTutorial": True,
           "playedHandPushTutorial": True, "tookCurrentBoost": sys.argv[2] != "owed"}}, open(sys.argv[1], "w"))
P
}
# first_play_steps: script lines of a first play up to the tutorial's win: its
# text steps, a shot, a merging shot, the delivery; with a dump after each part.
first_play_steps() {
cat <<'S'
wait 1.2
dump
tap tutorialPopup
tap tutorialPopup
wait 0.5
tap startButtonEventTrigger
wait 0.3
press 540 700
wait 1.2
release 540 700
wait 1.5
press 540 700
release 540 700
wait 2.0
dump
tap tutorialPopup
tap tutorialPopup
wait 0.5
dump
wait 2.05
dump
wait 0.1
dump
S
}
