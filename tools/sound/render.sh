#!/usr/bin/env bash
# Renders every tune of the scores beside this script into assets/.
#
# A tune's N: field says what to make of it: "N:KIND PATH SECONDS PEAK".
#   KIND     "loop" for stereo music, "effect" for a mono one-shot
#   PATH     the resource path under assets/
#   SECONDS  the length of the file; for a loop, exactly the length of its bars
#   PEAK     the peak level in dBFS
set -euo pipefail
cd "$(dirname "$0")"

# MuseScore General by S. Christian Collins, under the MIT licence.
readonly font=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3
readonly packages=(abcmidi fluidsynth musescore-general-soundfont-small sox vorbis-tools)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

install_packages() {
    dpkg -s "${packages[@]}" &>/dev/null && return
    local apt=(apt-get)
    ((EUID == 0)) || apt=(sudo apt-get)
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${packages[@]}"
}

# play SCORE NUMBER: one tune, with the ring of its last notes, into played.wav.
play() {
    abc2midi "$1" "$2" -quiet -o "$work/tune.mid" >"$work/log"
    # abc2midi reports a wrong score but still succeeds.
    if grep -E 'Error|Warning' "$work/log" >&2; then return 1; fi
    fluidsynth -niq -r 44100 -g 0.4 -O float -C off -o synth.reverb.room-size=0.55 \
        -o synth.reverb.damp=0.4 -o synth.reverb.level=0.6 \
        -F "$work/raw.wav" "$font" "$work/tune.mid"
    # Less rumble for small speakers, and less glare for when the pitch is raised.
    sox -V1 "$work/raw.wav" "$work/played.wav" highpass 45 treble -4 5000 pad 0 1
}

# shape_loop SECONDS PEAK: what rings on past the end is mixed into the start, so there is no seam.
shape_loop() {
    # Easing the few loudest notes lets the rest stand up to the effects.
    sox -V1 "$work/played.wav" "$work/even.wav" norm -1 \
        compand 0.001,0.15 6:-60,-60,-16,-16,0,-10 0 -20
    sox -V1 "$work/even.wav" "$work/tail.wav" trim "$1"
    sox -V1 -m "$work/even.wav" "$work/tail.wav" "$work/shaped.wav" trim 0 "$1" norm "$2"
}

# shape_effect SECONDS PEAK: mono, with a soft start and a fade over its last third, 0.6 s at most.
shape_effect() {
    sox -V1 "$work/played.wav" "$work/shaped.wav" channels 1 lowpass 9000 \
        fade h 0.006 "$1" "$(awk "BEGIN { fade = $1 / 3; print (fade < 0.6 ? fade : 0.6) }")" norm "$2"
}

# check_length PATH SECONDS: sox can give up part way and still succeed.
check_length() {
    awk "BEGIN { exit ($(soxi -D "$work/final.wav") != $2) }" && return
    echo "$1 is not $2 seconds long" >&2
    return 1
}

install_packages
for score in *.abc; do
    awk -F: '/^X:/ { number = $2 } /^N:/ { print number, $2 }' "$score" |
        while read -r number kind path seconds peak; do
            output=../../assets/$path.ogg
            mkdir -p "$(dirname "$output")"
            play "$score" "$number"
            "shape_$kind" "$seconds" "$peak"
            sox -V1 -R "$work/shaped.wav" -b 16 "$work/final.wav"
            check_length "$path" "$seconds"
            oggenc --quiet --quality 2 --serial 1 --output "$output" "$work/final.wav"
            echo "$path"
        done
done
