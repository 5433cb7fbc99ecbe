#!/usr/bin/env python3
"""Draws Kelvora's icon, a week's timetable on a card, as SVG and as PNG files of the usual sizes, from one
list of rounded rectangles (no drawing library needed: the PNGs are sampled 4 x 4 per pixel).

Usage: tools/draw-icon.py [OUTPUT_FOLDER]   (default data/icons)
"""
import os
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
NAME = "org.kelvora.Kelvora"

# The drawing on a 256 x 256 canvas, back to front: (x, y, width, height, corner radius, colour).
BACK = "#1f5f8b"
CARD = "#fdfaf2"
HEAD = "#e8833a"
LINE = "#c9d3dc"
LESSONS = ("#3a9d8f", "#5b7fc7", "#d9b43c", "#c8574f")


def shapes():
    out = [(8, 8, 240, 240, 44, BACK), (40, 44, 176, 172, 14, CARD), (40, 44, 176, 34, 14, HEAD),
           (40, 64, 176, 14, 0, HEAD)]
    # Five days across, four periods down: the grid's cells, some holding a lesson.
    left, top, cell_w, cell_h, gap = 50, 88, 28, 27, 2
    placed = {(0, 0): 0, (1, 0): 1, (3, 0): 2, (2, 1): 3, (4, 1): 0, (0, 2): 2, (1, 2): 3, (3, 2): 1,
              (2, 3): 0, (4, 3): 2}
    for day in range(5):
        for period in range(4):
            x = left + day * (cell_w + gap + 2)
            y = top + period * (cell_h + gap + 3)
            colour = LESSONS[placed[(day, period)]] if (day, period) in placed else LINE
            out.append((x, y, cell_w, cell_h, 5, colour))
    # The two rings that bind the card.
    out += [(76, 30, 14, 30, 7, "#e9eef2"), (166, 30, 14, 30, 7, "#e9eef2")]
    return out


def svg():
    rects = "".join(f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{c}"/>\n'
                    for x, y, w, h, r, c in shapes())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
            f"{rects}</svg>\n")


def inside(px, py, x, y, w, h, r):
    if not (x <= px < x + w and y <= py < y + h):
        return False
    cx = min(max(px, x + r), x + w - r)
    cy = min(max(py, y + r), y + h - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def png(size):
    scale = 256 / size
    sub = 4
    items = [(x, y, w, h, r, rgb(c)) for x, y, w, h, r, c in shapes()]
    rows = []
    for j in range(size):
        row = bytearray([0])
        for i in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sj in range(sub):
                for si in range(sub):
                    px = (i + (si + 0.5) / sub) * scale
                    py = (j + (sj + 0.5) / sub) * scale
                    colour = None
                    for x, y, w, h, r, c in items:
                        if inside(px, py, x, y, w, h, r):
                            colour = c
                    if colour:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 1
            n = acc[3]
            if n:
                row += bytes((round(acc[0] / n), round(acc[1] / n), round(acc[2] / n), round(255 * n / sub / sub)))
            else:
                row += bytes(4)
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "icons")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, f"{NAME}.svg"), "w", encoding="utf-8") as f:
        f.write(svg())
    for size in SIZES:
        with open(os.path.join(folder, f"{NAME}-{size}.png"), "wb") as f:
            f.write(png(size))
    return 0


if __name__ == "__main__":
    sys.exit(main())
