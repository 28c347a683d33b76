#!/usr/bin/env python3
"""Writes the numeric tables of assets/config from the balance parameters below.

The level, star, slot and development tables are written whole. In building.json and match.json
only the price and day columns are replaced; everything else in them is edited by hand.
"""

import argparse
import json
import math
import sys
from pathlib import Path

# The ladder. One price per attraction, in catalogue order: these set the pace of the whole game.
UNLOCK_COSTS = [100, 1500, 40e3, 600e3, 5e6, 70e6, 750e6, 5e9, 35e9, 200e9, 900e9, 3.5e12]
# A slot costs a share of the attraction that it is meant for, named by its catalogue position.
SLOT_SHARE = 0.5
SLOT_PARTNERS = {"small": [None, 1, 3, 4, 6, 7], "big": [2, 5, 8, 10]}

# Levels. All attractions start at about the same ticket price, because the idle estimate counts
# locked ones too. A later attraction gains more from each level instead, and pays more for it.
TOP_LEVEL = 150
MILESTONES = [10, 25, 50, 75, 100, 125, 150]  # each doubles what the levels have added so far
QUALITY_LEVELS = [0, 25, 50, 75, 100]
LEVEL_COST = 15  # of the first attraction's first level
LEVEL_COST_GROWTH = 1.11  # per level
LEVEL_COST_TIER = 4.8  # per attraction
TICKET_GAIN = 2  # of the first attraction's first level
TICKET_GAIN_TIER = 3.5  # per attraction

# Stars. Each is priced for one level and adds a share of that level's ticket price and fame.
STAR_LEVELS = [30, 55, 80, 105, 130]
STAR_COST_IN_LEVELS = 10
STAR_SHARE = 0.5
STAR_SEATS = [1, 2, 2, 3, 4]  # in all, not per star
STAR_SHOW_SECONDS = 0.5  # per star, and as much again in a fever
STAR_RESEARCH_SECONDS = [30, 120, 300, 900, 1800]
STAR_RESEARCH_TIER = 0.2  # share added per attraction

# Development: branch, percent per level, price relative to the other branches, description.
BRANCHES = [
    ("服务升级", 1, 1.0, "每笔小费额外增加门票收入的{0}%"),
    ("装潢升级", 1, 0.8, "行人出现的概率提升{0}%"),
    ("基建升级", 2, 1.2, "行人入园的概率提升{0}%"),
    ("环境升级", 10, 0.6, "获得的名声提升{0}%"),
]
TOP_DEV_LEVEL = 20
DEV_COST_RANGE = (20e3, 100e9)  # first and last step; the steps between grow evenly
DEV_SECONDS_RANGE = (20, 1800)

# Matches. A day is a minute of play, so the sum of the days is the shortest possible game.
MATCH_DAYS = [30, 35, 45, 55, 70, 80, 85, 90]
MATCH_FEES = [3e6, 80e6, 500e6, 3e9, 15e9, 50e9, 150e9, 400e9]
MATCH_PRIZE_IN_FEES = 2

CONFIG = Path(__file__).resolve().parents[2] / "assets" / "config"
SCENE = "city_a"
FIRST_ATTRACTION = 100001


def tidy(value, digits=3):
    """A whole number with few significant digits, as a price tag would show it."""
    return round(round(value, min(0, digits - 1 - math.floor(math.log10(value)))))


def between(bounds, fraction):
    low, high = bounds
    return low * (high / low) ** fraction


def level_cost(tier, level):
    return tidy(LEVEL_COST * LEVEL_COST_TIER**tier * LEVEL_COST_GROWTH**level)


def level_gains(tier, level):
    """The ticket price and the fame that all levels up to this one add."""
    steps = level * 2 ** sum(level >= milestone for milestone in MILESTONES)
    return steps * tidy(TICKET_GAIN * TICKET_GAIN_TIER**tier, 2), steps * (tier + 1)


def level_rows(tier):
    for level in range(TOP_LEVEL + 1):
        price, fame = level_gains(tier, level)
        is_milestone = level in MILESTONES
        yield {
            "buildingId": FIRST_ATTRACTION + tier,
            "level": level,
            "quality": sum(level >= first for first in QUALITY_LEVELS),
            "cost": level_cost(tier, level) if level < TOP_LEVEL else 0,
            "enterPrice": price,
            "enterRepute": fame,
            "exEnPrice": price // 2 if is_milestone else 0,
            "exEnRepute": fame // 2 if is_milestone else 0,
            "exPlayTime": 0,  # only stars change the length of a show
        }


def star_rows(tier):
    price = fame = cost = seats = seconds = 0
    for star in range(len(STAR_LEVELS) + 1):
        if star > 0:
            level = STAR_LEVELS[star - 1]
            level_price, level_fame = level_gains(tier, level)
            price += tidy(STAR_SHARE * level_price, 2)
            fame += tidy(STAR_SHARE * level_fame, 2)
            cost = tidy(STAR_COST_IN_LEVELS * level_cost(tier, level), 2)
            seats = STAR_SEATS[star - 1]
            seconds = round(STAR_RESEARCH_SECONDS[star - 1] * (1 + STAR_RESEARCH_TIER * tier))
        yield {
            "buildingId": FIRST_ATTRACTION + tier,
            "star": star,
            "cost": cost,
            "enterPrice": price,
            "enterRepute": fame,
            "people": seats,
            "playTime": star * STAR_SHOW_SECONDS,
            "happyTime": star * STAR_SHOW_SECONDS,
            "costTime": seconds,
        }


def slot_rows():
    for size, partners in SLOT_PARTNERS.items():
        for times, tier in enumerate(partners, 1):
            price = 0 if tier is None else tidy(SLOT_SHARE * UNLOCK_COSTS[tier], 2)
            yield {"unlockTimes": times, "scene": SCENE, "size": size, "price": price}


def dev_rows():
    for number, (branch, percent, weight, description) in enumerate(BRANCHES, 1):
        for level in range(TOP_DEV_LEVEL + 1):
            fraction = level / (TOP_DEV_LEVEL - 1)
            is_top = level == TOP_DEV_LEVEL
            yield {
                "index": number * 1000 + level,  # the thousands choose the branch's icon
                "level": level,
                "cost": 0 if is_top else tidy(weight * between(DEV_COST_RANGE, fraction), 2),
                "devType": branch,
                "effect": percent * level,
                "costTime": 0 if is_top else tidy(between(DEV_SECONDS_RANGE, fraction), 2),
                "desc": description,
            }


def with_columns(name, **columns):
    """The rows of a hand-written table, with the given columns replaced."""
    rows = json.loads((CONFIG / f"{name}.json").read_text(encoding="utf-8"))
    for column, values in columns.items():
        for row, value in zip(rows, values, strict=True):
            row[column] = round(value)
    return rows


def tables():
    tiers = range(len(UNLOCK_COSTS))
    prizes = [fee * MATCH_PRIZE_IN_FEES for fee in MATCH_FEES]
    return {
        "building": with_columns("building", unlockCost=UNLOCK_COSTS),
        "building_level": [row for tier in tiers for row in level_rows(tier)],
        "building_star": [row for tier in tiers for row in star_rows(tier)],
        "slot": list(slot_rows()),
        "circus_dev": list(dev_rows()),
        "match": with_columns("match", day=MATCH_DAYS, requirement=MATCH_FEES, reward2=prizes),
    }


def render(rows):
    return "[\n" + ",\n".join(json.dumps(row, ensure_ascii=False) for row in rows) + "\n]\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="only fail if a table is out of date")
    check = parser.parse_args().check

    stale = []
    for name, rows in tables().items():
        path, content = CONFIG / f"{name}.json", render(rows).encode()
        if not check:
            path.write_bytes(content)
        elif not path.exists() or path.read_bytes() != content:
            stale.append(path.name)
    if stale:
        sys.exit(f"Out of date: {', '.join(stale)}. Run tools/tables/generate.py.")


if __name__ == "__main__":
    main()
