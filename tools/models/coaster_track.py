#!/usr/bin/env python3
"""Writes the roller coaster's track, and the keys that keep its cars on it, from one curve."""

import bisect
import itertools
import math
import textwrap
from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "assets/Scene/city_a/building/coaster_track.xml"

# From the foot of the loop: up the left side, over the two hills at the back and down the right side.
HILLS = [(-4, 1.5, -4.4), (-8.4, 3.2, -2.6), (-9.8, 7.6, 1.8), (-8, 14.6, 5.8), (-4.6, 18, 8.2), (-0.8, 14.6, 9),
         (3, 11, 8.6), (7.2, 14, 6), (9.8, 10.6, 1.4), (9.4, 4, -3.6), (5.4, 1.6, -7.2)]
LOOP = [(-5 * math.sin(step * math.pi / 4), 7.8 - 6.5 * math.cos(step * math.pi / 4), -7.6 + 0.36 * step)
        for step in range(9)]
KNOTS = HILLS + LOOP

STEPS = 24  # Samples from one knot to the next.
PIECES = 72
POSTS = 14
KEYS = 64
CARS = 4
CAR_SPACING = 2.6
HALF_GAUGE = 0.85
FLOOR = 0.45


def spline(at):
    """The point of the closed Catmull-Rom curve, `at` knots along."""
    t = at % 1
    knots = [KNOTS[(math.floor(at) + i) % len(KNOTS)] for i in range(-1, 3)]
    return [b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
            for a, b, c, d in zip(*knots)]


def sample(at):
    """Position, pitch and yaw. Both angles run on through a whole turn, so that keys can be interpolated."""
    x, y, z = (after - before for after, before in zip(spline(at + 0.01), spline(at - 0.01)))
    into_loop = at - len(HILLS)
    if 0 < into_loop < len(LOOP) - 1:
        climb = math.degrees(math.atan2(y, -x))
        return [*spline(at), -climb - 360 * round((into_loop * 45 - climb) / 360), 270]
    pitch = -math.degrees(math.atan2(y, math.hypot(x, z)))
    yaw = math.degrees(math.atan2(x, z))
    yaw += 360 * round((at / len(HILLS) * 360 - 90 - yaw) / 360 - max(into_loop, 0) / len(HILLS))
    return [*spline(at), pitch - 360 * (into_loop > 0), yaw]


SAMPLES = [sample(step / STEPS) for step in range(len(KNOTS) * STEPS + 1)]
STRIDES = [math.dist(a[:3], b[:3]) for a, b in itertools.pairwise(SAMPLES)]
DISTANCES = [0, *itertools.accumulate(STRIDES)]
LENGTH = DISTANCES[-1]
# The train is slow where it is high.
TIMES = [0, *itertools.accumulate(stride / math.sqrt(21 - pose[1]) for stride, pose in zip(STRIDES, SAMPLES))]


def interpolate(value, values, results):
    index = min(bisect.bisect_right(values, value), len(values) - 1)
    share = (value - values[index - 1]) / (values[index] - values[index - 1])
    return results[index - 1] + share * (results[index] - results[index - 1])


def pose_at(distance):
    laps, distance = divmod(distance, LENGTH)
    *position, pitch, yaw = (interpolate(distance, DISTANCES, column) for column in zip(*SAMPLES))
    return position, (pitch - 360 * laps, yaw + 360 * laps, 0)


def text(numbers, digits=2):
    return " ".join(f"{round(number, digits) + 0:g}" for number in numbers)


def attribute(name, items):
    """Broken into lines between its items."""
    joined = ", ".join(item.replace(" ", "_") for item in items)
    return textwrap.fill(f'{name}="{joined}"', 120, initial_indent=" " * 6, subsequent_indent=" " * 8,
                         break_on_hyphens=False).replace("_", " ")


def rail(side):
    for piece in range(PIECES):
        (x, y, z), (_, yaw, _) = pose_at(LENGTH * piece / PIECES)
        yield text((x + side * math.cos(math.radians(yaw)), y, z - side * math.sin(math.radians(yaw))))


def lay_track():
    yield '  <define tag="rails">'
    for side in (-HALF_GAUGE, HALF_GAUGE):
        yield '    <tube closed="true" width="0.5" sides="3" color="@main"'
        yield attribute("points", rail(side)) + "/>"
    yield "  </define>\n"

    poses = [pose_at(LENGTH * piece / PIECES) for piece in range(PIECES)]
    yield "  <!-- A <sleeper> at every joint of the rails. -->"
    yield '  <define tag="sleepers">\n    <repeat'
    yield attribute("at", (text(position) for position, _ in poses))
    yield attribute("turn", (text(rotation, 0) for _, rotation in poses)) + ">"
    yield '      <sleeper pos="$at" rot="$turn" index="$i"/>\n    </repeat>\n  </define>\n'

    yield "  <!-- A <trestle> from each foot to the next. -->"
    yield '  <define tag="trestles">'
    first, last = DISTANCES[STEPS], DISTANCES[(len(HILLS) - 2) * STEPS]
    tops = [pose_at(first + (last - first) * post / (POSTS - 1))[0] for post in range(POSTS)]
    for (x, y, z), (next_x, next_y, next_z) in itertools.pairwise(tops + tops[-1:]):
        heading = math.degrees(math.atan2(next_x - x, next_z - z))
        span = math.hypot(next_x - x, next_z - z)
        storeys = (min(y, next_y) - 1) // 3 if span else 0
        yield (f'    <trestle pos="{text((x, FLOOR, z))}" rot="0 {heading:.0f} 0" height="{y - FLOOR - 0.2:.1f}" '
               f'span="{span:.1f}" storeys="{storeys:.0f}"/>')
    yield "  </define>\n"


def drive_cars():
    yield "  <!-- One lap for the nodes car0, car1 and so on. -->"
    yield '  <define tag="lap">'
    for car in range(CARS):
        lead = ((CARS - 1) / 2 - car) * CAR_SPACING
        poses = {f"{key / KEYS:.3f}": pose_at(interpolate(TIMES[-1] * key / KEYS, TIMES, DISTANCES) + lead)
                 for key in range(KEYS + 1)}
        yield f'    <track node="car{car}" ease="Linear"'
        yield attribute("pos", (f"{time}: {text(position)}" for time, (position, _) in poses.items()))
        yield attribute("rot", (f"{time}: {text(rotation, 0)}" for time, (_, rotation) in poses.items())) + "/>"
    yield "  </define>"


if __name__ == "__main__":
    header = "<!-- Written by tools/models/coaster_track.py. -->"
    OUTPUT.write_text("\n".join([header, "<library>", *lay_track(), *drive_cars(), "</library>\n"]))
