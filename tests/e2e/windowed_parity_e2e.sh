# The windowed game (under a virtual display) and the headless one print the
# same dumps for the same script and seed.
source "$(dirname "$0")/lib.sh"
if ! have_display_server; then echo "skipped: no Xvfb"; exit 0; fi
accept_terms "$WORK/a"; accept_terms "$WORK/b"
cat >"$WORK/s.txt" <<'S'
wait 1.1
tap tutorialPopup
tap tutorialPopup
wait 0.5
tap startButtonEventTrigger
wait 0.3
drag -150
wait 1.0
dump
key 2
wait 1.0
dump
S
"$BRENVO" --headless --scene 1 --seed 11 --clock 2026-12-29T10:00:00 --data-dir "$WORK/a" --script "$WORK/s.txt" >"$WORK/a.out" 2>/dev/null || fail "headless run"
# The GL driver and the session bus keep a few blocks until exit: not ours.
ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 on_display \
  "$BRENVO" --scene 1 --seed 11 --clock 2026-12-29T10:00:00 --data-dir "$WORK/b" --script "$WORK/s.txt" >"$WORK/b.out" 2>/dev/null || fail "windowed run"
cmp "$WORK/a.out" "$WORK/b.out" || fail "the dumps differ"
[ "$(wc -l <"$WORK/a.out")" -eq 2 ] || fail "expected two dumps"
echo ok
