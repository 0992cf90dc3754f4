# Bad scripts stop with a message naming the line and a non-zero exit code.
source "$(dirname "$0")/lib.sh"
check() {  # check NAME EXPECTED_TEXT SCRIPT
  printf '%b' "$3" >"$WORK/$1.txt"
  if "$BRENVO" --headless --scene 1 --data-dir "$WORK/d-$1" --script "$WORK/$1.txt" >"$WORK/$1.out" 2>"$WORK/$1.err"; then
    fail "$1: exit code 0"
  fi
  grep -q "$2" "$WORK/$1.err" || { cat "$WORK/$1.err" >&2; fail "$1: message lacks '$2'"; }
}
check unknown "script line 2: unknown command 'jump'" 'wait 0.1\njump 3\n'
check malformed "script line 3: 'wait' needs one number" '# comment\ndump\nwait soon\n'
check badkey "script line 1: unknown key" 'key F13\n'
check missingtap "script line 2: no visible element named 'nowhere'" 'wait 0.1\ntap nowhere\n'
check hugewait "script line 1: 'wait' needs seconds from 0 to 3600" 'wait 1e9\n'
check badclock "script line 1: 'clock' needs +SECONDS" 'clock 5\n'
check badbackground "script line 2: 'background' needs SECONDS" 'dump\nbackground -5\n'
# A malformed line is found before anything runs: no save file was written.
[ ! -e "$WORK/d-malformed/GameData.json" ] || fail "malformed script still ran"
echo ok
