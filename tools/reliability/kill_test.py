#!/usr/bin/env python3
"""Kills headless games with SIGKILL at random moments, N times, on one data
folder, and checks after each kill that every file the game saved parses and
that progress never went back: the tutorial stays played, the level reached
never drops, and nothing is moved aside as unreadable.

usage: kill_test.py BRENVO N [--seed S]
"""
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

SHOTS = "wait 1.2\ntap startButtonEventTrigger\n" + "".join(
    f"drag {((i % 5) - 2) * 60}\nwait 0.5\n" for i in range(3000))
START = {"groundedCubeData": [], "playerData": {
    "currentLevel": 2, "currentRound": 0,
    "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
    "playedMainTutorial": True, "playedHandPushTutorial": True, "tookCurrentBoost": True}}


def progress(data):
    """What a later state may never have less of: (tutorial played, level)."""
    save = json.load(open(os.path.join(data, "GameData.json")))
    p = save["playerData"]
    assert isinstance(p, dict), "playerData is not an object"
    prefs_path = os.path.join(data, "prefs.json")
    level = 0
    if os.path.exists(prefs_path):
        prefs = json.load(open(prefs_path))
        assert isinstance(prefs, dict), "prefs.json is not an object"
        level = prefs.get("currentLevel", 0) if isinstance(prefs.get("currentLevel", 0), int) else 0
    return bool(p["playedMainTutorial"]), level


def main():
    brenvo = sys.argv[1]
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 and sys.argv[3] == "--seed" else 1)
    work = tempfile.mkdtemp(prefix="brenvo-kill-")
    data = os.path.join(work, "data")
    os.makedirs(data)
    json.dump(START, open(os.path.join(data, "GameData.json"), "w"))
    json.dump({"TermsAndPrivacyAccepted": 1}, open(os.path.join(data, "prefs.json"), "w"))
    script = os.path.join(work, "shots.txt")
    open(script, "w").write(SHOTS)
    kills = checked = 0
    failures = []
    best = progress(data)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    for k in range(n):
        save = os.path.join(data, "GameData.json")
        before = os.stat(save).st_mtime_ns
        log = open(os.path.join(work, "stderr.txt"), "w")
        proc = subprocess.Popen([brenvo, "--headless", "--scene", "1", "--data-dir", data, "--seed", str(k + 1), "--script", script],
                                stdout=subprocess.DEVNULL, stderr=log)
        # Wait for this run's first save, then kill somewhere among the next ones.
        deadline = time.time() + 10
        while time.time() < deadline and os.stat(save).st_mtime_ns == before and proc.poll() is None:
            time.sleep(0.005)
        time.sleep(rng.uniform(0.0, 0.6))
        if proc.poll() is not None:
            failures.append(f"run {k}: ended by itself with {proc.returncode}: {open(log.name).read()[-300:]!r}")
            continue
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        kills += 1
        try:
            names = os.listdir(data)
            aside = [x for x in names if "unreadable" in x or "damaged" in x]
            assert not aside, f"moved aside: {aside}"
            now = progress(data)
            checked += 1 + ("prefs.json" in names)
            assert now[0] >= best[0], "the tutorial flag went back"
            assert now[1] >= best[1], f"the level went back from {best[1]} to {now[1]}"
            best = max(best, now)
        except Exception as e:  # noqa: BLE001 - every failure is reported
            failures.append(f"kill {k}: {e}")
            break
    print(f"kill-test: {kills} kills, {checked} files checked, {len(failures)} failures")
    for f in failures[:20]:
        print("  " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
