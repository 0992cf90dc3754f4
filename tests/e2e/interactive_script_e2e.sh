# A program drives the game through standard input: it sends a line, reads the
# dump that answers it while the game waits for more, and chooses the next line
# from what it read. The same lines as a file give the same dumps.
source "$(dirname "$0")/lib.sh"
# A player past the tutorials on level 8 with an empty board.
for d in live file; do
  accept_terms "$WORK/$d"
  printf '{"groundedCubeData": [], "playerData": {"currentLevel": 8, "currentRound": 4, "playedMainTutorial": true, "playedHandPushTutorial": true, "tookCurrentBoost": true}}\n' \
    >"$WORK/$d/GameData.json"
done
python3 - "$BRENVO" "$WORK" <<'P' || fail "interactive run"
import json, select, subprocess, sys
brenvo, work = sys.argv[1], sys.argv[2]
game = subprocess.Popen([brenvo, "--headless", "--scene", "1", "--seed", "7", "--clock", "2026-12-29T10:00:00",
                         "--data-dir", work + "/live", "--script", "-"],
                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=open(work + "/live.err", "w"), text=True)
sent = []
def send(line):
    sent.append(line)
    game.stdin.write(line + "\n")
    game.stdin.flush()
def answer():
    # The game keeps standard input open: the dump must arrive without it closing.
    if not select.select([game.stdout], [], [], 60)[0]:
        sys.exit("no dump within 60 s while the input stayed open")
    return json.loads(game.stdout.readline())
send("wait 1.1"); send("tap startButtonEventTrigger"); send("wait 0.6"); send("dump")
first = answer()
assert first["state"] == "InGame" and first["shooter"] is not None, first
# Aim by the loaded cube's number: a choice only the dump could tell.
x = 300 if first["shooter"]["number"] % 4 else 780
for line in ("press 540 900", "frames 1", f"move {x} 900", "frames 2", f"release {x} 900", "wait 1.5", "dump"):
    send(line)
second = answer()
assert second["time"] > first["time"] + 1.4, (first["time"], second["time"])
assert second["moves"] == first["moves"] - 1, (first["moves"], second["moves"])
send("# a comment and a blank line are read and skipped"); send("")
send("dump")
third = answer()
assert third["time"] == second["time"], (second["time"], third["time"])
send("quit")
game.stdin.close()
rest = game.stdout.read()
assert game.wait(60) == 0 and rest == "", (game.returncode, rest)
open(work + "/lines.txt", "w").write("\n".join(sent) + "\n")
open(work + "/live.out", "w").write("".join(json.dumps(d) + "\n" for d in (first, second, third)))
P
"$BRENVO" --headless --scene 1 --seed 7 --clock 2026-12-29T10:00:00 --data-dir "$WORK/file" --script "$WORK/lines.txt" \
  >"$WORK/file.raw" 2>"$WORK/file.err" || fail "file run: $(cat "$WORK/file.err")"
python3 -c "import json,sys; print(''.join(json.dumps(json.loads(l)) + '\n' for l in open(sys.argv[1]) if l.strip()), end='')" \
  "$WORK/file.raw" >"$WORK/file.out"
cmp "$WORK/live.out" "$WORK/file.out" || fail "the same lines from a file gave other dumps"
cmp "$WORK/live/GameData.json" "$WORK/file/GameData.json" || fail "save files differ"

# A bad line stops a stream there, after what came before it ran, naming its line.
if printf 'dump\nwait 0.2\nfly away\ndump\n' | "$BRENVO" --headless --scene 1 --data-dir "$WORK/bad" --script - \
  >"$WORK/bad.out" 2>"$WORK/bad.err"; then
  fail "a bad line in a stream exited 0"
fi
grep -q "script line 3: unknown command 'fly'" "$WORK/bad.err" || fail "bad stream: $(cat "$WORK/bad.err")"
[ "$(wc -l <"$WORK/bad.out")" -eq 1 ] || fail "the dump before the bad line is missing, or one after it ran"
echo ok
