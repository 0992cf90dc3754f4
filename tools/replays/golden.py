#!/usr/bin/env python3
"""Records the golden replays of tests/replays/ again.

    golden.py BRENVO OUT_DIR [NAME...]

Each game below is played headless through an interactive script (the game
answers every `dump`, and the play decides its next move from it, so a
retuned rule still leads to the same kind of game), from a data folder made
here. The replay the game writes is kept as OUT_DIR/NAME.replay, and the dump
of its headless playback as OUT_DIR/NAME.dump (indented, so that a review
shows which members a rule change moved). A game that no longer shows what it
is there for (no combo of 3, no fall, ...) stops the recording with a message:
its play below must be adapted to the new rules.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

CLOCK = "2026-12-29T10:00:00"


def cube(number, fruit, x, z, vx=0.0, vz=0.0):
    v = lambda a, b, c: {"X": a, "Y": b, "Z": c}
    return {"number": number, "Position": v(x, 0.8, z), "Rotation": v(0.0, 0.0, 0.0), "isRainbow": False,
            "RigidbodyVelocity": v(vx, 0.0, vz), "RigidbodyAngularVelocity": v(0.0, 0.0, 0.0), "fruitType": fruit}


def past_tutorials(level, board):
    return {"groundedCubeData": board, "playerData": {
        "currentLevel": level, "currentRound": 4, "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
        "playedMainTutorial": True, "playedHandPushTutorial": True, "tookCurrentBoost": True}}


class Game:
    """One headless game reading its commands from standard input."""

    def __init__(self, brenvo, data, seed):
        self.proc = subprocess.Popen(
            [brenvo, "--headless", "--scene", "1", "--seed", str(seed), "--clock", CLOCK, "--data-dir", data,
             "--script", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.dumps = []

    def send(self, *lines):
        for line in lines:
            self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def dump(self):
        self.send("dump")
        line = self.proc.stdout.readline()
        if not line:
            raise SystemExit("golden: the game ended before answering a dump")
        self.dumps.append(json.loads(line))
        return self.dumps[-1]

    def shoot(self, x):
        # Aim by dragging from the middle to x, then let go.
        self.send("press 540 900", "frames 1", f"move {x} 900", "frames 2", f"release {x} 900")

    def start(self):
        self.send("wait 1.1", "tap startButtonEventTrigger", "wait 0.5")

    def close(self):
        self.proc.stdin.close()
        if self.proc.wait(timeout=120) != 0:
            raise SystemExit(f"golden: the game exited with {self.proc.returncode}")


# --- the games -------------------------------------------------------------

def first_play_tutorial(g):
    """The first start of a new player: the tutorial's steps, its two shots, its win."""
    g.send("wait 1.2", "tap tutorialPopup", "tap tutorialPopup", "wait 0.5", "tap startButtonEventTrigger",
           "wait 0.3", "press 540 700", "wait 1.2", "release 540 700", "wait 1.5", "press 540 700",
           "release 540 700", "wait 2.0", "tap tutorialPopup", "tap tutorialPopup", "wait 2.5")
    end = g.dump()
    assert end["save"]["playerData"]["playedMainTutorial"], "the tutorial was not finished"


def delivered(d):
    return bool(d["task"]) and all(e["delivered"] for e in d["task"]["entries"])


def combo_win(g):
    """A shot that sets off three merges in a row (a combo of 3) and completes the task."""
    g.start()
    task = g.dump()["task"]
    assert task and len(task["entries"]) == 1, f"level 2 should ask for one cube: {task}"
    g.shoot(540)
    for _ in range(30):
        g.send("wait 0.25")
        if delivered(g.dump()):
            break
    g.send("wait 2.5")
    g.dump()
    assert max(d["streak"] for d in g.dumps) >= 3, "no combo of 3"
    assert any(delivered(d) for d in g.dumps), "the task was not completed"


def fall_loss(g):
    """A full board from end to end, its cubes packed too close: shots until a
    cube falls off and the run is lost (at the latest the pyramid's hands push
    cubes off once the board is at capacity)."""
    g.start()
    for x in [300, 800, 400, 700, 540, 250, 850, 300, 800, 400, 700, 540]:
        g.shoot(x)
        g.send("wait 1.5")
        if g.dump()["state"] == "Fail":
            break
    g.send("wait 1.5")
    end = g.dump()
    assert end["state"] == "Fail" and end["moves"] > 0, f"no fall: {end['state']}, {end['moves']} moves left"


def out_of_moves_bought(g):
    """Shots spread over the board until the moves run out; five moves bought and played."""
    g.start()
    xs = [200, 880, 540, 300, 780, 420, 660, 250, 830, 360]
    for i in range(60):
        g.shoot(xs[i % len(xs)])
        g.send("wait 0.7")
        d = g.dump()
        if d["moves"] == 0:
            break
    g.send("wait 0.5")
    out = g.dump()
    assert out["moves"] == 0 and out["screens"]["movesPanel"], "the moves did not run out"
    g.send("tap buyMoves", "frames 2")
    bought = g.dump()
    assert bought["moves"] == 5 and bought["gold"] == out["gold"] - 100, "the moves were not bought"
    for x in [300, 780]:
        g.shoot(x)
        g.send("wait 0.7")
    g.send("wait 0.5")
    g.dump()


GAMES = {
    "first_play_tutorial": (first_play_tutorial, 3, {"TermsAndPrivacyAccepted": 1}, None),
    "combo_win": (combo_win, 1, {"TermsAndPrivacyAccepted": 1},
                  past_tutorials(2, [cube(2, 0, 0.0, 7.0), cube(4, 0, -2.0, 11.0), cube(8, 0, 2.0, 15.0)])),
    # Every number and fruit once: nothing merges, the board stays full.
    "fall_loss": (fall_loss, 1, {"TermsAndPrivacyAccepted": 1},
                  past_tutorials(3, [cube(2 ** (3 + i // 3), i % 3, -3.0 + 1.5 * (i % 5), 1.0 + 4.8 * (i // 5))
                                     for i in range(26)])),
    "out_of_moves_bought": (out_of_moves_bought, 1, {"TermsAndPrivacyAccepted": 1, "gold": 300},
                            past_tutorials(8, [])),
}


def record(brenvo, out_dir, name):
    play, seed, prefs, save = GAMES[name]
    data = tempfile.mkdtemp(prefix="brenvo-golden-")
    try:
        with open(os.path.join(data, "prefs.json"), "w") as f:
            json.dump(prefs, f)
        if save is not None:
            with open(os.path.join(data, "GameData.json"), "w") as f:
                json.dump(save, f)
        g = Game(brenvo, data, seed)
        try:
            play(g)
        except AssertionError as e:
            g.close()
            raise SystemExit(f"golden: {name} no longer shows what it is for: {e}; adapt its play in {__file__}")
        g.close()
        replays = sorted(os.listdir(os.path.join(data, "replays")))
        if not replays:
            raise SystemExit(f"golden: {name} left no replay")
        # The last level's replay holds the whole game.
        target = os.path.join(out_dir, name + ".replay")
        shutil.copyfile(os.path.join(data, "replays", replays[-1]), target)
        played = subprocess.run([brenvo, "--headless", "--replay", target], capture_output=True, text=True)
        if played.returncode != 0:
            raise SystemExit(f"golden: {name} does not play back: {played.stderr.strip()}")
        with open(os.path.join(out_dir, name + ".dump"), "w") as f:
            json.dump(json.loads(played.stdout), f, indent=1, ensure_ascii=False)
            f.write("\n")
        print(f"{name}: {os.path.getsize(target)} bytes")
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    brenvo, out_dir, names = sys.argv[1], sys.argv[2], sys.argv[3:] or list(GAMES)
    for name in names:
        if name not in GAMES:
            raise SystemExit(f"golden: no game called {name}; there are {', '.join(GAMES)}")
        record(brenvo, out_dir, name)


if __name__ == "__main__":
    main()
