#!/usr/bin/env python3
"""Draws the income of a playtest over time. Reads the playtest's output, and writes an SVG.

    build/bigtop-dev playtest | tools/tables/plot.py > docs/income.svg
"""

import json
import math
import sys

WIDTH, HEIGHT = 860, 460
LEFT, RIGHT, TOP, BOTTOM = 60, 840, 50, 410
CURVES = [("play_minute", "a minute of play", "#d9463e"), ("idle_minute", "a minute away", "#1f9aa8")]
INK, GRID, MARK = "#3d2c29", "#e8e0d2", "#b9a98f"
SUFFIXES = ["", "K", "M", "G", "T"]


def label(x, y, text, anchor="middle", color=INK, turn=0):
    place = f'transform="translate({x:.1f} {y:.1f}) rotate({turn})"'
    return f'<text {place} text-anchor="{anchor}" fill="{color}">{text}</text>'


def stroke(points, color, width=1):
    path = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polyline points="{path}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linejoin="round"/>'


def draw(lines):
    periods = [line for line in lines if "play_minute" in line]
    powers = [math.log10(period[key]) for period in periods for key, _, _ in CURVES]
    lowest, highest = math.floor(min(powers)), math.ceil(max(powers))
    end = lines[-1]["seconds"]

    def x_of(seconds):
        return LEFT + (RIGHT - LEFT) * seconds / end

    def y_of(power):
        return BOTTOM - (BOTTOM - TOP) * (power - lowest) / (highest - lowest)

    for power in range(lowest, highest + 1):
        yield stroke([(LEFT, y_of(power)), (RIGHT, y_of(power))], GRID)
        yield label(LEFT - 8, y_of(power) + 4, f"{10 ** (power % 3)}{SUFFIXES[power // 3]}", "end")
    for hour in range(end // 3600 + 1):
        yield label(x_of(hour * 3600), BOTTOM + 20, f"{hour} h")

    taken_until = LEFT
    for line in lines:
        name, _, event = line.get("milestone", "").rpartition(" ")
        if event != "bought":
            continue
        x = x_of(line["seconds"])
        yield stroke([(x, TOP), (x, BOTTOM)], MARK, 0.5)
        # The first attractions come too close together for each name to stand at its own line.
        taken_until = max(x, taken_until) + 13
        y, anchor = (TOP + 6, "end") if x < WIDTH / 2 else (BOTTOM - 6, "start")  # clear of the curves
        yield label(taken_until - 1, y, name.replace("_", " "), anchor, turn=-90)

    yield label(LEFT, TOP - 22, "Coins earned in", "start")
    for position, (key, title, color) in enumerate(CURVES):
        yield stroke([(x_of(period["seconds"]), y_of(math.log10(period[key]))) for period in periods], color, 2)
        yield label(LEFT + 115 + 125 * position, TOP - 22, title, "start", color)
    yield label((LEFT + RIGHT) / 2, BOTTOM + 40, "play time, and when each attraction was bought")


def main():
    shapes = draw([json.loads(line) for line in sys.stdin])
    print(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" font-family="sans-serif" font-size="13">')
    print(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#fffaf0"/>', *shapes, "</svg>", sep="\n")


if __name__ == "__main__":
    main()
