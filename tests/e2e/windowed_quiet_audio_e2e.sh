# A windowed start on a machine without a sound card says so in one line;
# the sound library's own failed probes of the missing card stay off the
# terminal. (With a card, nothing is said at all.)
source "$(dirname "$0")/lib.sh"
if ! have_display_server; then echo "skipped: no Xvfb"; exit 0; fi
accept_terms "$WORK/data"
printf 'wait 0.5\nquit\n' >"$WORK/s.txt"
env -u SDL_AUDIODRIVER ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 "$WITH_DISPLAY" \
  "$BRENVO" --data-dir "$WORK/data" --script "$WORK/s.txt" >"$WORK/out" 2>&1 || fail "windowed run failed: $(cat "$WORK/out")"
[ "$(wc -l <"$WORK/out")" -le 1 ] || fail "more than one line: $(cat "$WORK/out")"
if [ -s "$WORK/out" ]; then
  grep -q "audio: no device, running silent" "$WORK/out" || fail "unexpected output: $(cat "$WORK/out")"
fi
echo ok
