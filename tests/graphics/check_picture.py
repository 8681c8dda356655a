#!/usr/bin/env python3
"""Draws a Lisp program off screen, saves it with graphsave and compares the
picture pixel by pixel with a kept PNG.

    check_picture.py BINARY PROGRAM.lsp REFERENCE.png [--update]

--update writes the new picture over the reference instead of comparing.
Only 8-bit RGB PNGs without interlacing are read (what graphsave writes).
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s: not a PNG" % path)
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 2, 0):
                raise ValueError("%s: not 8-bit RGB without interlace" % path)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride, rows, prev = zlib.decompress(idat), width * 3, [], bytearray(width * 3)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = prev[i]
            c = prev[i - 3] if i >= 3 else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, rows


def main():
    binary, program, reference = (os.path.abspath(p) for p in sys.argv[1:4])
    update = "--update" in sys.argv[4:]
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "picture.png")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "LISPINIT")}
        env["LISPGRAPHICS"] = "offscreen"
        source = open(program, encoding="utf-8").read() + '\n(graphsave "%s")\n' % out
        proc = subprocess.run([binary], input=source.encode(), stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, cwd=tmp, env=env, timeout=60)
        if "*****" in proc.stdout.decode(errors="replace") or not os.path.exists(out):
            print("FAIL: the program reported an error\n" + proc.stdout.decode(errors="replace"))
            return 1
        if update:
            open(reference, "wb").write(open(out, "rb").read())
            print("updated %s" % reference)
            return 0
        gw, gh, got = read_png(out)
        ww, wh, want = read_png(reference)
    if (gw, gh) != (ww, wh):
        print("FAIL: picture is %dx%d, reference %dx%d" % (gw, gh, ww, wh))
        return 1
    bad = [(x, y) for y in range(gh) if got[y] != want[y]
           for x in range(gw) if got[y][x * 3:x * 3 + 3] != want[y][x * 3:x * 3 + 3]]
    if bad:
        print("FAIL: %d pixels differ, the first at %s" % (len(bad), bad[0]))
        return 1
    print("ok %s matches %s" % (os.path.basename(program), os.path.basename(reference)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
