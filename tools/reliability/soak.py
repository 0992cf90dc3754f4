#!/usr/bin/env python3
"""Plays the sanitizer build for GAME_SECONDS of game time: games one after
another on one data folder, each with shots aimed anywhere (merges, pushes,
falls), won and lost levels, retries and next levels, varied by seed. Fails
on any sanitizer report, an unexpected exit, or a pooled object returned
twice.

usage: soak.py BRENVO GAME_SECONDS
"""
import json
import os
import random
import subprocess
import sys
import tempfile

REPORTS = ("runtime error:", "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "already in the pool")
START = {"groundedCubeData": [], "playerData": {
    "currentLevel": 1, "currentRound": 0,
    "collectedBoostsIds": {"1": 0, "2": 0, "3": 0, "4": 0, "6": 0},
    "playedMainTutorial": True, "playedHandPushTutorial": True, "tookCurrentBoost": True}}


def game(rng):
    """One game's script and the game seconds it covers."""
    lines, seconds = ["wait 1.2", "tap startButtonEventTrigger"], 1.2
    for _ in range(rng.randint(4, 14)):
        lines += [f"drag {rng.randint(-320, 320)}", f"wait {rng.choice([0.3, 0.5, 0.8, 1.5])}"]
        seconds += float(lines[-1].split()[1])
    end = rng.random()
    if end < 0.35:
        lines += ["key W", "wait 3", "tap nextButton", "wait 1.5"]
        seconds += 4.5
    elif end < 0.6:
        lines += ["key F", "wait 3", "tap retryButton", "wait 1.5"]
        seconds += 4.5
    else:
        lines += ["wait 2"]
        seconds += 2
    lines += ["dump", "quit"]
    return "\n".join(lines) + "\n", seconds


def main():
    brenvo, total = sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 600
    rng = random.Random(7)
    work = tempfile.mkdtemp(prefix="brenvo-soak-")
    data = os.path.join(work, "data")
    os.makedirs(data)
    json.dump(START, open(os.path.join(data, "GameData.json"), "w"))
    json.dump({"TermsAndPrivacyAccepted": 1}, open(os.path.join(data, "prefs.json"), "w"))
    env = dict(os.environ, SDL_AUDIODRIVER="dummy",
               ASAN_OPTIONS="detect_leaks=1:abort_on_error=0",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    played = games = 0
    problems = []
    while played < total and not problems:
        text, seconds = game(rng)
        script = os.path.join(work, "s.txt")
        open(script, "w").write(text)
        r = subprocess.run([brenvo, "--headless", "--scene", "1", "--data-dir", data, "--seed", str(games + 1), "--script", script],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, text=True, errors="replace")
        games += 1
        played += seconds
        found = [line for line in r.stderr.splitlines() if any(k in line for k in REPORTS)]
        if found:
            problems.append(f"game {games}: " + " | ".join(found[:5]))
        elif r.returncode != 0 and "no visible element" not in r.stderr:
            problems.append(f"game {games}: exit {r.returncode}: {r.stderr[-400:]}")
    print(f"soak: {games} games, {played:.0f} game-seconds, {len(problems)} reports")
    for p in problems:
        print("  " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
