# The window shows the loading colour before anything is ready, but a
# script's screenshots show the scene: the first one, taken before any frame,
# is already the hub, with none of the start-up frame's colour left in it.
source "$(dirname "$0")/lib.sh"
if ! have_display_server; then echo "skipped: no Xvfb"; exit 0; fi
accept_terms "$WORK/d"
cat >"$WORK/s.txt" <<S
screenshot $WORK/first.png
frames 1
screenshot $WORK/second.png
S
ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 on_display \
  "$BRENVO" --scene 0 --seed 5 --clock 2026-12-29T10:00:00 --size 270x480 --data-dir "$WORK/d" --script "$WORK/s.txt" \
  >"$WORK/out.txt" 2>"$WORK/err.txt" || { cat "$WORK/err.txt" >&2; fail "windowed run"; }
# Prints the share of pixels in the loading colour and how many colours there are.
python3 - "$WORK/first.png" "$WORK/second.png" <<'P' >"$WORK/shares.txt" || fail "could not read the screenshots"
import struct, sys, zlib
def pixels(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, w, h = 8, b"", 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, color = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and color in (2, 6)
            bpp = 4 if color == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride, rows, prev = zlib.decompress(idat), w * bpp, [], bytearray(w * bpp)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line); prev = line
    return [tuple(r[x * bpp:x * bpp + 3]) for r in rows for x in range(w)]
loading = (31, 26, 61)  # the loading screen's colour, as the start-up frame shows it
for path in sys.argv[1:]:
    px = pixels(path)
    near = sum(1 for p in px if all(abs(p[i] - loading[i]) <= 2 for i in range(3)))
    print(near / len(px), len(set(px)))
P
while read -r share colours; do
  python3 -c "import sys; sys.exit(0 if $share < 0.01 else 1)" || fail "a screenshot shows the start-up frame ($share of it in the loading colour)"
  [ "$colours" -gt 50 ] || fail "a screenshot is nearly one colour ($colours colours): not the hub"
done <"$WORK/shares.txt"
[ "$(wc -l <"$WORK/shares.txt")" -eq 2 ] || fail "expected two screenshots"
echo ok
