#!/usr/bin/env python3
"""Runs every reader's libFuzzer harness for SECONDS each, seeded with the
real files (tests/fuzz/seeds) and the inputs that once failed
(tests/fuzz/regressions). A crashing input is written into the harness's
regressions folder, where the ordinary test suite replays it from then on.

usage: fuzz.py FUZZ_BUILD_DIR SECONDS [HARNESS...]
"""
import os
import re
import subprocess
import sys

HARNESSES = ["save_reader", "prefs_reader", "asset_loader", "script_parser", "replay_reader"]


def main():
    build, seconds = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 60
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    failed = []
    for h in sys.argv[3:] or HARNESSES:
        corpus = os.path.join(build, "corpus", h)
        os.makedirs(corpus, exist_ok=True)
        seeds = os.path.join(root, "tests", "fuzz", "seeds", h)
        kept = os.path.join(root, "tests", "fuzz", "regressions", h)
        before = set(os.listdir(kept))
        cmd = [os.path.join(build, "tests", "fuzz", f"{h}_fuzz"), f"-max_total_time={seconds}", "-max_len=65536",
               "-print_final_stats=1", "-rss_limit_mb=2048", "-timeout=10", f"-artifact_prefix={kept}/",
               corpus, seeds, kept]
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1", UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
        r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace", env=env)
        runs = re.search(r"stat::number_of_executed_units:\s*(\d+)", r.stdout)
        new = sorted(set(os.listdir(kept)) - before)
        print(f"fuzz {h}: {runs.group(1) if runs else '?'} executions in {seconds} s, "
              f"exit {r.returncode}, {len(new)} new failing inputs")
        if r.returncode != 0 or new:
            failed.append(h)
            print("\n".join(r.stdout.splitlines()[-40:]))
            for n in new:
                print(f"  kept {os.path.join(kept, n)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
