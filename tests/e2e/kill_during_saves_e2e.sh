# Killed at any moment while it saves every shot, the game leaves whole files:
# each one the old or the new version, never torn or empty, and the next start
# reads them without complaint.
source "$(dirname "$0")/lib.sh"
accept_terms "$WORK/data"
printf '%s' '{"groundedCubeData": [], "playerData": {"currentLevel": 2, "currentRound": 0,
  "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
  "playedMainTutorial": true, "playedHandPushTutorial": true, "tookCurrentBoost": true}}' >"$WORK/data/GameData.json"
{
  printf 'wait 1.2\ntap startButtonEventTrigger\n'
  for i in $(seq 1 3000); do printf 'drag %d\nwait 0.5\n' $(( (i % 5 - 2) * 60 )); done
} >"$WORK/shots.txt"
check_files() {
  python3 - "$WORK/data" <<'PY' || fail "a damaged file after kill $1"
import json, os, sys
d = sys.argv[1]
save = json.load(open(os.path.join(d, "GameData.json")))
assert save["playerData"]["playedMainTutorial"] is True, "tutorial flag lost"
p = os.path.join(d, "prefs.json")
if os.path.exists(p):
    assert isinstance(json.load(open(p)), dict)
assert not [n for n in os.listdir(d) if "unreadable" in n or "damaged" in n], os.listdir(d)
PY
}
for kill in 1 2 3 4; do
  before=$(stat -c %.9Y "$WORK/data/GameData.json" 2>/dev/null || echo none)
  "$BRENVO" --headless --scene 1 --data-dir "$WORK/data" --seed "$kill" --script "$WORK/shots.txt" >/dev/null 2>"$WORK/err" &
  pid=$!
  # Wait for the first save of this run, then kill somewhere among the next ones.
  for _ in $(seq 1 300); do
    [ "$(stat -c %.9Y "$WORK/data/GameData.json")" != "$before" ] && break
    sleep 0.02
  done
  sleep "0.$(( RANDOM % 400 + 10 ))"
  kill -9 "$pid" 2>/dev/null || fail "the run ended before it was killed ($kill)"
  wait "$pid" 2>/dev/null || true
  check_files "$kill"
done
printf 'wait 0.3\ndump\nquit\n' >"$WORK/s.txt"
"$BRENVO" --headless --scene 1 --data-dir "$WORK/data" --script "$WORK/s.txt" >"$WORK/out" 2>"$WORK/err" || fail "restart exit code $?"
! grep -q 'unusable\|damaged' "$WORK/err" || fail "restart complained: $(cat "$WORK/err")"
[ "$(json_get "$WORK/out" "d[0]['save']['playerData']['playedMainTutorial']")" = True ] || fail "progress lost"
echo ok
