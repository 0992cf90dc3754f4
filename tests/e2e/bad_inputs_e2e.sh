# The table of bad inputs: every file the game reads (the save, the
# preferences, each asset, scripts) missing, empty, of the wrong type, with
# missing fields, negative, huge, NaN-like, 10 MB, deeply nested, with a byte
# order mark or in UTF-16. Each case checks the exit code, the message, the
# files kept aside (unchanged) and that nothing readable was lost.
source "$(dirname "$0")/lib.sh"
python3 - "$BRENVO" "$HERE/../../assets" "$WORK" <<'PY'
import json, os, shutil, subprocess, sys, time
brenvo, assets, work = sys.argv[1:4]
QUICK = "wait 0.3\ndump\nquit\n"
PLAYED = {"groundedCubeData": [], "playerData": {"currentLevel": 3, "currentRound": 2,
          "collectedBoostsIds": {"1": 0, "2": 1, "3": 0, "4": 0, "6": 0}, "playedMainTutorial": True,
          "playedHandPushTutorial": True, "tookCurrentBoost": True}}
def cube(n, x=0.0):
    v = lambda a, b, c: {"X": a, "Y": b, "Z": c}
    return {"number": n, "Position": v(x, 0.8, 12.0), "Rotation": v(0, 0, 0), "isRainbow": False,
            "RigidbodyVelocity": v(0, 0, 0), "RigidbodyAngularVelocity": v(0, 0, 0), "fruitType": 0}
def save_with(**player):
    d = json.loads(json.dumps(PLAYED)); d["playerData"].update(player); return json.dumps(d)
deep = lambda n: "[" * n + "]" * n
big = " " * (10 << 20)
utf16 = lambda s: s.encode("utf-16")
bom = lambda s: b"\xef\xbb\xbf" + s.encode()
sound = open(os.path.join(assets, "data", "sounds.json")).read()

# name, files {relative path: text or bytes or None (absent)}, script, expected exit,
# text the output must hold, files that must be kept aside, dump checks
cases = []
def case(name, files, code, says="", aside=(), check=None, script=QUICK, args=()):
    cases.append((name, files, code, says, aside, check, script, args))

S, P = "data/GameData.json", "data/prefs.json"
level = lambda n: lambda d: d[0]["save"]["playerData"]["currentLevel"] == n
fresh = level(1)
# The save.
case("save missing", {S: None}, 0, check=fresh)
case("save empty", {S: ""}, 0, "save file", ["GameData.json.unreadable-1"], fresh)
case("save not an object", {S: "[1, 2]"}, 0, "the root is not an object", ["GameData.json.unreadable-1"], fresh)
case("save wrong type", {S: save_with(currentLevel="three")}, 0, "currentLevel is not", ["GameData.json.unreadable-1"], fresh)
case("save without playerData", {S: '{"groundedCubeData": []}'}, 0, "no playerData", ["GameData.json.unreadable-1"], fresh)
case("save negative counters", {S: save_with(currentLevel=-4, currentRound=-9)}, 0, "read as 1", [], level(1))
case("save huge counters", {S: save_with(currentLevel=2**31 - 1, collectedBoostsIds={"3": 2**31 - 1})}, 0, "read as 1000000", [],
     level(1000000))
case("save out of 32 bits", {S: save_with(currentRound=4294967299)}, 0, "not a 32-bit integer", ["GameData.json.unreadable-1"], fresh)
case("save impossible cubes", {S: json.dumps(dict(PLAYED, groundedCubeData=[cube(3), cube(2**30), cube(0), cube(8)]))}, 0,
     "3 board entries dropped", [], lambda d: [c["number"] for c in d[0]["save"]["groundedCubeData"]] in ([8], []))
case("save NaN-like positions", {S: json.dumps(dict(PLAYED, groundedCubeData=[cube(4, "NaN"), cube(8, "Infinity")]))}, 0,
     "not finite", [], level(3))
case("save 10 MB", {S: json.dumps(PLAYED) + big}, 0, "more than the", ["GameData.json.unreadable-1"], fresh)
case("save deep", {S: '{"groundedCubeData": ' + deep(90000) + ', "playerData": {}}'}, 0, "nested deeper", ["GameData.json.unreadable-1"], fresh)
case("save with BOM", {S: bom(json.dumps(PLAYED))}, 0, "", [], level(3))
case("save in UTF-16", {S: utf16(json.dumps(PLAYED))}, 0, "not valid JSON", ["GameData.json.unreadable-1"], fresh)
# The preferences.
gold = lambda n: lambda d: d[0]["gold"] == n
case("prefs empty", {P: ""}, 0, "preferences file", ["prefs.json.damaged-1"], gold(0))
case("prefs wrong type", {P: '{"gold": true, "TermsAndPrivacyAccepted": 1}'}, 0, "'gold' holds true or false", [], gold(0))
case("prefs unknown odd key", {P: '{"gold": 150, "futureKey": [1, null], "TermsAndPrivacyAccepted": 1}'}, 0, "futureKey", [], gold(150))
case("prefs gold past 32 bits", {P: '{"gold": 4294967301, "TermsAndPrivacyAccepted": 1}'}, 0, "out of range", [], gold(0))
case("prefs negative gold", {P: '{"gold": -5, "TermsAndPrivacyAccepted": 1}'}, 0, "", [], gold(-5))
case("prefs 10 MB", {P: '{"gold": 7}' + big}, 0, "more than the", ["prefs.json.damaged-1"], gold(0))
case("prefs deep", {P: '{"x": ' + deep(100000) + ', "gold": 1}'}, 0, "nested deeper", ["prefs.json.damaged-1"], gold(0))
case("prefs with BOM", {P: bom('{"gold": 40, "TermsAndPrivacyAccepted": 1}')}, 0, "", [], gold(40))
case("prefs in UTF-16", {P: utf16('{"gold": 40}')}, 0, "not valid JSON", ["prefs.json.damaged-1"], gold(0))
# The assets: each stops the start naming the file (and the field or place).
A = lambda f: "assets/data/" + f
for f in ["boosts.json", "tutorials.json", "sounds.json", "currencies.json", "levels.json", "tasks.json"]:
    case(f"{f} missing", {A(f): None}, 3, f + ": field '(file)': cannot be read")
    case(f"{f} empty", {A(f): ""}, 3, f)
    case(f"{f} 10 MB", {A(f): "{}" + big}, 3, "more than the")
    case(f"{f} deep", {A(f): deep(90000)}, 3, "nested deeper")
    case(f"{f} in UTF-16", {A(f): utf16(open(os.path.join(assets, "data", f)).read())}, 3, "not valid JSON at line 1, column 1")
case("sounds wrong type", {A("sounds.json"): sound.replace('"volume": 0.45', '"volume": "loud"')}, 3, "audios[0].volume")
case("sounds missing field", {A("sounds.json"): sound.replace('"clip": "bg", ', "")}, 3, "audios[0].clip': missing")
case("sounds negative", {A("sounds.json"): sound.replace('"volume": 0.45', '"volume": -1')}, 3, "within 0 and 1")
case("sounds syntax error", {A("sounds.json"): sound.replace('"bg",', '"bg"', 1)}, 3, "not valid JSON at line 3")
case("sounds with BOM", {A("sounds.json"): bom(sound)}, 0, "")
boosts = open(os.path.join(assets, "data", "boosts.json")).read()
case("boosts huge", {A("boosts.json"): boosts.replace('"maxCollect": 3', '"maxCollect": 1099511627776')}, 3, "boosts[2].maxCollect")
case("boosts NaN-like", {A("boosts.json"): boosts.replace('"affectValue": 2', '"affectValue": "NaN"')}, 3, "boosts[2].affectValue")
# Scripts.
case("script missing", {}, 2, "cannot read script", script=None, args=["--script", "nowhere.txt"])
case("script is a folder", {"folder/x": "1"}, 1, "it is a folder", script=None, args=["--script", "folder"])
case("script empty", {}, 0, "", script="")
case("script binary command", {}, 1, r"unknown command '\x1b[31m\x00\xff'", script="wait 0.1\n\x1b[31m\x00\xff jump\n")
case("script NaN wait", {}, 1, "'wait' needs one number", script="wait NaN\n")
case("script huge frames", {}, 1, "'frames' needs a whole number", script="frames 1e12\n")
case("script 10 MB", {}, 1, "unknown command", script="#" * (10 << 20) + "\nfly\n")

ok = True
for i, (name, files, code, says, aside, check, script, args) in enumerate(cases):
    run = os.path.join(work, f"c{i}")
    os.makedirs(os.path.join(run, "data"))
    shutil.copytree(assets, os.path.join(run, "assets"))
    open(os.path.join(run, P), "w").write('{"TermsAndPrivacyAccepted": 1}')
    open(os.path.join(run, S), "w").write(json.dumps(PLAYED))
    originals = {}
    for rel, text in files.items():
        p = os.path.join(run, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        if text is None:
            if os.path.exists(p): os.remove(p)
            continue
        data = text if isinstance(text, bytes) else text.encode("utf-8", "surrogateescape")
        open(p, "wb").write(data)
        originals[os.path.basename(rel)] = data
    cmd = [brenvo, "--headless", "--scene", "1", "--data-dir", os.path.join(run, "data"), "--assets", os.path.join(run, "assets")] + list(args)
    if script is not None:
        sp = os.path.join(run, "s.txt")
        open(sp, "wb").write(script.encode("latin-1"))
        cmd += ["--script", sp]
    r = subprocess.run(cmd, cwd=run, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    out, err = r.stdout.decode("utf-8", "replace"), r.stderr.decode("utf-8", "replace")
    problems = []
    if r.returncode != code: problems.append(f"exit {r.returncode}, not {code}")
    if says and says not in err: problems.append(f"no '{says}' in: {err[-400:]!r}")
    if any(ord(c) < 0x20 and c not in "\n\t" for c in err): problems.append("raw control bytes on standard error")
    names = os.listdir(os.path.join(run, "data"))
    odd = [n for n in names if ".unreadable-" in n or ".damaged-" in n]
    if sorted(odd) != sorted(aside): problems.append(f"kept aside {odd}, not {list(aside)}")
    for a in aside:
        if a in odd and open(os.path.join(run, "data", a), "rb").read() != originals[a.split(".json")[0] + ".json"]:
            problems.append(f"{a} is not the original file")
    if check and r.returncode == 0:
        try:
            dumps = [json.loads(l) for l in out.splitlines() if l.strip()]
            if not check(dumps): problems.append(f"dump check failed: {out[:300]}")
        except Exception as e:
            problems.append(f"dump unreadable: {e}")
    print(f"{'ok  ' if not problems else 'FAIL'} {name}: exit {r.returncode}" + ("" if not problems else " - " + "; ".join(problems)))
    ok = ok and not problems
print(f"{len(cases)} bad inputs tried")
sys.exit(0 if ok else 1)
PY
# A second game on the data folder of a running one says so and stops; the
# first one's files are untouched by it.
mkdir -p "$WORK/two"
accept_terms "$WORK/two"
printf 'wait 4\ndump\nquit\n' >"$WORK/long.txt"
"$BRENVO" --headless --scene 1 --data-dir "$WORK/two" --script "$WORK/long.txt" >"$WORK/first.out" 2>"$WORK/first.err" &
first=$!
for _ in $(seq 1 200); do [ -s "$WORK/two/.lock" ] && break; sleep 0.02; done
set +e
"$BRENVO" --headless --scene 1 --data-dir "$WORK/two" --script "$WORK/long.txt" >/dev/null 2>"$WORK/second.err"
code=$?
set -e
[ "$code" = 4 ] || fail "second instance exit $code: $(cat "$WORK/second.err")"
grep -q "in use by another running game (process $first)" "$WORK/second.err" || fail "no clear message: $(cat "$WORK/second.err")"
wait "$first" || fail "the first game failed: $(cat "$WORK/first.err")"
python3 -c "import json,sys; json.load(open(sys.argv[1]))" "$WORK/two/GameData.json" || fail "the first game's save is damaged"
echo ok
