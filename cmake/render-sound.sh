#!/bin/bash
# usage: render-sound.sh SOURCE OUTPUT
# Renders an ABC score or a sox recipe (see docs/content/sound.md). Results are cached by content, across checkouts.
set -euo pipefail

readonly SOURCE=$1 OUTPUT=$2
readonly SOUNDFONT=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3
readonly CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/nubbin/sound
readonly RATE=44100
readonly MUSIC_LOUDNESS=-24 # dB RMS
readonly HIGHEST_PEAK=-4    # dB

fail() {
    echo "$SOURCE: error: $1" >&2
    exit 1
}

# The gain that brings a file to a loudness, or as near to it as its peaks allow.
gain_to_reach() {
    sox "$1" -n stats 2>&1 | awk -v loudness="$2" -v ceiling="$HIGHEST_PEAK" '
        /^Pk lev dB/ { room = ceiling - $4 }
        /^RMS lev dB/ { gain = loudness - $4 }
        END { print (gain < room ? gain : room) }'
}

# Seconds from the start of a score to the beat on which its last note ends.
score_length() {
    mftext "$1" | awk '
        /^Header/ { sub(/.*division=/, ""); ticks_per_beat = $0 + 0 }
        /microseconds-per-MIDI-quarter-note/ { sub(/.*=/, ""); microseconds_per_beat = $0 + 0 }
        /Note off/ { sub(/Time=/, ""); if ($1 + 0 > last) last = $1 + 0 }
        END { print int(2 * last / ticks_per_beat + 0.9) / 2 * microseconds_per_beat / 1e6 }'
}

render_score() {
    local complaints ending
    complaints=$(abc2midi "$SOURCE" -o "$work/score.mid" | grep -E '^(Error|Warning)' || true)
    [ -z "$complaints" ] || fail "$complaints"
    fluidsynth -niq -r $RATE -g 0.4 -O float -o synth.dynamic-sample-loading=1 -o synth.reverb.room-size=0.6 \
        -F "$work/played.wav" "$SOUNDFONT" "$work/score.mid" 2>"$work/log" || fail "$(cat "$work/log")"

    # A loop is cut on the beat, so that it joins; anything else rings out.
    if grep -q '^% loop' "$SOURCE"; then
        ending="trim 0 $(score_length "$work/score.mid") fade t 0.002 -0 0.04"
    else
        ending="reverse silence 1 0.01 -66d fade t 0.2 reverse"
    fi
    sox -V1 "$work/played.wav" "$work/cut.wav" $ending
    sox -V1 -R "$work/cut.wav" -b 16 "$1" gain "$(gain_to_reach "$work/cut.wav" $MUSIC_LOUDNESS)"
}

render_recipe() {
    local layers=() finish=() words
    while read -ra words; do
        if [ "${words[0]}" = finish ]; then
            finish=("${words[@]:1}")
        else
            local layer=$work/layer${#layers[@]}.wav
            sox -V1 -R -r $RATE -c 1 -n -e float "$layer" "${words[@]}" || fail "in the layer '${words[*]}'"
            layers+=("$layer")
        fi
    done < <(grep -vE '^\s*(#|$)' "$SOURCE")
    [ ${#layers[@]} -gt 0 ] || fail "expected at least one layer"
    [ ${#layers[@]} -eq 1 ] || layers=(-m "${layers[@]}")
    sox -V1 -R "${layers[@]}" -b 16 "$1" "${finish[@]}" || fail "in the finish line"
}

mkdir -p "$(dirname "$OUTPUT")"
cached=$CACHE/$(cat "$0" "$SOURCE" | sha256sum | cut -c1-32).${OUTPUT##*.}
if [ -f "$cached" ]; then
    cp "$cached" "$OUTPUT"
    exit
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rendered=$work/rendered.${OUTPUT##*.}
if [[ $SOURCE == *.abc ]]; then render_score "$rendered"; else render_recipe "$rendered"; fi
cp "$rendered" "$OUTPUT"

# The cache only saves time, so a home folder that cannot be written is no reason to fail.
{ mkdir -p "$CACHE" && cp "$rendered" "$cached.$$" && mv "$cached.$$" "$cached"; } 2>/dev/null || true
