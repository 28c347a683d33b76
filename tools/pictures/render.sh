#!/usr/bin/env bash
# Renders every attraction's picture from its model into assets/. Usage: render.sh [PATH_TO_BIGTOP_DEV]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
readonly root
readonly dev=${1:-$root/build/bigtop-dev}
readonly models=Scene/city_a/building
readonly quality=3
readonly size=320x320

# Seconds into "idle" at which a model looks its best, where that is not its first.
declare -rA moments=([carousel]=0.2 [jugglers]=0.3 [seal]=1.55 [elephants]=13.4 [cannon]=1.6 [pirate_ship]=0.3
    [magician]=0.3 [trapeze]=1.25 [coaster]=4.1)

list_attractions() {
    python3 -c 'import json, sys
for row in json.load(sys.stdin): print(row["index"], row["resName"])' <"$root/assets/config/building.json"
}

list_attractions | while read -r index name; do
    "$dev" preview "$models/$name" "$root/assets/UI/RawRes/atlas_building/building_$index.png" \
        --material "$models/MaterialsPlus/building_${name}_${quality}_mat" --time "${moments[$name]:-1}" \
        --size "$size" --transparent --fit
done
