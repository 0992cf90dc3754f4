# A first start through the real executable: the terms notice holds play
# until it is accepted and never comes back; the start area starts play on
# the touch alone; the settings button and a close button leave the panel
# rolled up; music switched off stays off after a restart.
source "$(dirname "$0")/lib.sh"
mkdir -p "$WORK/data"
cat >"$WORK/first.txt" <<'S'
wait 1.2
dump
tap startButtonEventTrigger
wait 0.2
dump
tap acceptButton
dump
tap tutorialPopup
tap tutorialPopup
wait 0.5
press 540 900
dump
move 540 500
release 300 200
wait 0.2
dump
S
"$BRENVO" --headless --scene 1 --seed 5 --data-dir "$WORK/data" --script "$WORK/first.txt" >"$WORK/out" 2>"$WORK/err" || { cat "$WORK/err"; fail "first run exit"; }
check() { [ "$(json_get "$WORK/out" "$1")" = "$2" ] || fail "$1 is $(json_get "$WORK/out" "$1"), expected $2"; }
check "(d[0]['terms'], d[0]['state'], d[0]['screens']['menuUI'])" "(True, 'Menu', True)"
# A touch on the start area under the notice starts nothing.
check "(d[1]['terms'], d[1]['state'])" "(True, 'Menu')"
check "d[2]['terms']" False
grep -q '"TermsAndPrivacyAccepted": 1' "$WORK/data/prefs.json" || fail "acceptance not stored"
# Play starts on the press, before any release; the release far away changes nothing.
check "(d[3]['state'], d[3]['screens']['menuUI'])" "('InGame', False)"
check "d[4]['state']" InGame

# Later runs never show the notice; past the tutorial, the settings panel's
# switch, with a close button in between, then music switched off.
printf '%s' '{"groundedCubeData": [], "playerData": {"currentLevel": 2, "currentRound": 0,
  "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
  "playedMainTutorial": true, "playedHandPushTutorial": true, "tookCurrentBoost": true}}' >"$WORK/data/GameData.json"
cat >"$WORK/settings.txt" <<'S'
wait 0.1
dump
wait 1.2
tap settingsButton
wait 0.6
dump
tap closeButtons[0]
dump
tap settingsButton
dump
wait 0.6
dump
tap settingsButton
wait 0.6
tap musicButton
dump
quit
S
"$BRENVO" --headless --scene 1 --seed 5 --data-dir "$WORK/data" --script "$WORK/settings.txt" >"$WORK/out" 2>"$WORK/err" || { cat "$WORK/err"; fail "second run exit"; }
check "d[0]['terms']" False
check "(d[1]['settings']['open'], d[1]['settings']['fill'], d[1]['screens']['settingsUI'])" "(True, 1.0, True)"
check "(d[2]['settings']['open'], d[2]['screens']['settingsUI'])" "(False, False)"
# Shown again but rolled up at once, and it stays so.
check "(d[3]['settings']['open'], d[3]['settings']['fill'], d[3]['screens']['settingsUI'])" "(False, 0.0, True)"
check "d[4]['settings']['fill']" 0.0
check "(d[5]['settings']['music'], d[5]['settings']['faces'][1], d[5]['settings']['musicVolume'])" "(False, 'MusicDisabled', 0.0)"
check "(d[5]['settings']['vibration'], d[5]['settings']['sfx'])" "(True, True)"

printf 'frames 1\ndump\nwait 1.2\ndump\n' >"$WORK/third.txt"
"$BRENVO" --headless --scene 1 --seed 5 --data-dir "$WORK/data" --script "$WORK/third.txt" >"$WORK/out" 2>"$WORK/err" || { cat "$WORK/err"; fail "third run exit"; }
# The music switch is read before the menu shows: its face is right at once.
check "(d[0]['settings']['music'], d[0]['settings']['faces'][1], d[0]['settings']['musicVolume'])" "(False, 'MusicDisabled', 0.0)"
check "(d[1]['terms'], d[1]['settings']['musicVolume'], d[1]['settings']['faces'])" \
  "(False, 0.0, ['VibrationsEnabled', 'MusicDisabled', 'SFXEnabled'])"
echo ok
