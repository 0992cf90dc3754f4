# The bot's games played again through the executable's --script, from the
# same start files and seed, end on the same dump: both drivers run the same
# game frame for frame.  bot_replay.sh BRENVO PLAYBOT
set -euo pipefail
BRENVO="$1"
PLAYBOT="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# One game of each strategy, with and without cards, on a task of two fruits.
"$PLAYBOT" --games 1 --tasks 6 --threads 2 --scripts "$WORK/games" >"$WORK/report" 2>"$WORK/err" || fail "playbot: $(cat "$WORK/err")"
count=0
for lines in "$WORK"/games/*.txt; do
  name="${lines%.txt}"
  seed="$(basename "$name" | sed 's/.*-seed\([0-9]*\)-.*/\1/')"
  cp -r "$name.start" "$WORK/replay"
  "$BRENVO" --headless --scene 1 --seed "$seed" --clock 2026-12-29T10:00:00 --data-dir "$WORK/replay" --script "$lines" \
    >"$WORK/out" 2>"$WORK/err" || fail "replay of $(basename "$name"): $(cat "$WORK/err")"
  tail -n 1 "$WORK/out" | cmp -s - "$name.dump" || fail "$(basename "$name") ended on another dump"
  [ "$(grep -c '^dump$' "$lines")" -eq "$(wc -l <"$WORK/out")" ] || fail "$(basename "$name"): a dump line went missing"
  rm -rf "$WORK/replay"
  count=$((count + 1))
done
[ "$count" -eq 4 ] || fail "expected 4 games, found $count"
echo ok
