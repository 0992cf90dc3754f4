# Started for play without a display, the game says so in one line and exits
# with an error at once instead of running unseen.
source "$(dirname "$0")/lib.sh"
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 5 "$BRENVO" --data-dir "$WORK/data" >"$WORK/out" 2>&1
rc=$?
set -e
[ "$rc" -ne 124 ] || fail "still running after 5 s"
[ "$rc" -ne 0 ] || fail "exit code 0 without a display"
[ "$(wc -l <"$WORK/out")" -eq 1 ] || fail "expected one line, got: $(cat "$WORK/out")"
grep -q -- "--headless" "$WORK/out" || fail "the line does not say how to run without a window: $(cat "$WORK/out")"
echo ok
