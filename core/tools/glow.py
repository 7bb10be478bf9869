#!/usr/bin/env python3
"""Draws the playful decoration's glow: white light that fades out from the middle of a disc.

    glow.py OUTPUT.png

The web engine fills a radial gradient pixel by pixel, which made the glow the dearest part of a page to draw. This
picture of the same gradient, drawn as large as the disc, costs a fraction of that and looks the same, as the light
changes slowly. Its stops are those of a CSS `radial-gradient(closest-side, …)`: full white up to 30 % of the radius,
35 % at 68 %, none at the rim.
"""

import math
import struct
import sys
import zlib

SIDE = 256
STOPS = [(0.0, 1.0), (0.30, 1.0), (0.68, 0.35), (1.0, 0.0)]


def alpha_at(radius):
    for (start, low), (end, high) in zip(STOPS, STOPS[1:]):
        if radius <= end:
            return low + (high - low) * (radius - start) / (end - start)
    return 0.0


def rows():
    middle = SIDE / 2
    for y in range(SIDE):
        row = bytearray([0])  # no filter
        for x in range(SIDE):
            radius = math.hypot(x + 0.5 - middle, y + 0.5 - middle) / middle
            row += bytes([255, round(255 * alpha_at(radius))])
        yield bytes(row)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def main(output):
    grey_and_alpha = 4
    header = struct.pack(">IIBBBBB", SIDE, SIDE, 8, grey_and_alpha, 0, 0, 0)
    png = (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(b"".join(rows()), 9))
        + chunk(b"IEND", b"")
    )
    with open(output, "wb") as file:
        file.write(png)


if __name__ == "__main__":
    main(sys.argv[1])
