#!/usr/bin/env python3
"""Finds a page picture in a screenshot, pixel for pixel.

    seitenbereich.py SCREENSHOT.ppm PICTURE.ppm [PICTURE.ppm ...]

Each PICTURE is the page as orvendo-render draws it (binary PPM), at some zoom and
flash phase; the top SKIP_ROWS rows of a picture (the header row, whose clock runs in
the window) are left out of the comparison. Exits 0 and names the picture and its
place when one of them stands in the screenshot exactly, else 1.
"""
import os
import sys


def ppm_lesen(name):
    with open(name, "rb") as f:
        daten = f.read()
    teile = []
    pos = 0
    while len(teile) < 4:
        while daten[pos:pos + 1].isspace():
            pos += 1
        if daten[pos:pos + 1] == b"#":
            pos = daten.index(b"\n", pos) + 1
            continue
        ende = pos
        while not daten[ende:ende + 1].isspace():
            ende += 1
        teile.append(daten[pos:ende])
        pos = ende
    if teile[0] != b"P6" or teile[3] != b"255":
        raise SystemExit(f"{name}: not a binary PPM with 8 bits per colour")
    breite, hoehe = int(teile[1]), int(teile[2])
    pixel = daten[pos + 1:pos + 1 + breite * hoehe * 3]
    return breite, hoehe, [pixel[y * breite * 3:(y + 1) * breite * 3] for y in range(hoehe)]


def finden(schirm, bild, auslassen):
    sb, sh, szeilen = schirm
    bb, bh, bzeilen = bild
    # The row of the picture with the most colour changes is the one to look for.
    def wechsel(z):
        return sum(1 for i in range(3, len(z), 3) if z[i:i + 3] != z[i - 3:i])
    ab = min(auslassen, bh - 1)
    such = max(range(ab, bh), key=lambda y: wechsel(bzeilen[y]))
    for y in range(such, sh - (bh - such) + 1):
        start = 0
        while True:
            x = szeilen[y].find(bzeilen[such], start)
            if x < 0:
                break
            start = x + 1
            if x % 3:
                continue
            oben = y - such
            if all(szeilen[oben + r][x:x + bb * 3] == bzeilen[r] for r in range(ab, bh)):
                return x // 3, oben
    return None


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    auslassen_zeilen = int(os.environ.get("SKIP_ROWS", "0"))
    schirm = ppm_lesen(sys.argv[1])
    for name in sys.argv[2:]:
        bild = ppm_lesen(name)
        # SKIP_ROWS counts picture rows at zoom 1; a zoomed picture skips as many times more.
        zoom = max(1, bild[0] // 448)
        ort = finden(schirm, bild, auslassen_zeilen * zoom)
        if ort:
            print(f"{os.path.basename(name)} at {ort[0]},{ort[1]}")
            return 0
    print("no picture found in the screenshot")
    return 1


if __name__ == "__main__":
    sys.exit(main())
