# The golden replays (tests/replays/) play headless to the final dumps kept
# beside them. A rule changed on purpose re-records them with ./dev rerecord,
# and the diff of the .dump files shows what it changed.
source "$(dirname "$0")/lib.sh"
GOLDEN="$HERE/../replays"
n=0
for replay in "$GOLDEN"/*.replay; do
  name="$(basename "$replay" .replay)"
  # Forced: an asset change that leaves the games as they were (a colour, a
  # text) needs no new recording; the final dumps decide.
  "$BRENVO" --headless --replay "$replay" --force >"$WORK/$name.out" 2>"$WORK/$name.err" ||
    fail "$name does not play back (./dev rerecord if a rule changed on purpose): $(cat "$WORK/$name.err")"
  python3 - "$GOLDEN/$name.dump" "$WORK/$name.out" "$name" <<'P' || exit 1
import json, sys
want, got = json.load(open(sys.argv[1])), json.loads(open(sys.argv[2]).read())
if want != got:
    moved = [k for k in sorted(set(want) | set(got)) if want.get(k) != got.get(k)]
    sys.exit(f"FAIL: {sys.argv[3]} ends differently in {', '.join(moved)} (./dev rerecord if a rule changed on purpose)")
P
  n=$((n + 1))
done
[ "$n" -ge 4 ] || fail "only $n golden replays found in $GOLDEN"
echo ok
