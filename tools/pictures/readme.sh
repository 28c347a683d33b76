#!/usr/bin/env bash
# Takes the README's animation and screenshots from a game that the playtest has played for some hours.
set -euo pipefail
root=$(readlink -f "$(dirname "$(readlink -f "$0")")/../..")
source "$root/tools/setup/common.sh"
install_packages pictures

readonly dev=$root/build/bigtop-dev clock=1800000000 minutes=330
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$dev" playtest --data-dir data --clock $clock --fps 10 --minutes $minutes >/dev/null || true

{
    echo 'wait 2
shot start.png
tap UIStartPage
until UICircusIdle.btnClose
wait 1
shot idle.png
tap UICircusIdle.btnClose
wait 240
tap UIHUD.btnFever
wait 0.5'
    for frame in {100..149}; do printf 'shot frame%d.png\nwait 0.067\n' "$frame"; done
    echo 'wait 12
shot park.png
tap UIHUD.btnBook
wait 1
shot catalogue.png'
} | "$dev" drive --data-dir data --clock $((clock + minutes * 60 + 3600)) >/dev/null

montage start.png park.png catalogue.png idle.png -tile x1 -geometry 360x640+6+0 -background none -depth 8 "$root/docs/pictures/screens.png"
convert -delay 7 frame*.png -resize 50% +dither -layers OptimizeTransparency +remap "$root/docs/pictures/park.gif"
