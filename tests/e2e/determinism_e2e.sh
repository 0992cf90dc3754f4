# The same seed and script give byte-identical output.
source "$(dirname "$0")/lib.sh"
cat > "$WORK/script.txt" <<'S'
wait 0.5
dump
drag 120
press 540 900
move 600 900
release 600 900
wait 1.2
dump
key 2
frames 30
dump
quit
S
for run in a b; do
  accept_terms "$WORK/$run"
  "$BRENVO" --headless --scene 1 --seed 7 --clock 2026-12-29T10:00:00 --data-dir "$WORK/$run" --script "$WORK/script.txt" \
    >"$WORK/$run.out" 2>"$WORK/$run.err" || fail "run $run exited $?"
done
cmp "$WORK/a.out" "$WORK/b.out" || fail "outputs differ"
[ "$(wc -l <"$WORK/a.out")" -eq 3 ] || fail "expected 3 dump lines"
cmp "$WORK/a/GameData.json" "$WORK/b/GameData.json" || fail "save files differ"
echo ok
