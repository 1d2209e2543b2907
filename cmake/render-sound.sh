#!/bin/bash
# usage: render-sound.sh SOURCE OUTPUT
# Renders an ABC score or a sox recipe (see docs/content/sound.md). Results are cached by content, across checkouts.
set -euo pipefail

readonly SOURCE=$1 OUTPUT=$2
readonly SOUNDFONT=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3
readonly CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/nubbin/sound
readonly RATE=44100
readonly MUSIC_LEVEL=-26  # dB RMS, over the whole piece
readonly EFFECT_LEVEL=-19 # dB RMS, over the loudest twentieth of a second
readonly HIGHEST_PEAK=-5  # dB
readonly TRIM_SILENT_END="gain -n -3 reverse silence 1 0.002 -50d fade t 0.01 reverse"

fail() {
    echo "$SOURCE: error: $1" >&2
    exit 1
}

# usage: write_levelled INPUT OUTPUT MEASURE LEVEL
# Brings one of sox's measures to a level, or as near to it as the peaks allow.
write_levelled() {
    local gain
    gain=$(sox "$1" -n pad 0.3 0.3 stats 2>&1 | awk -v measure="^$3" -v level="$4" -v ceiling=$HIGHEST_PEAK '
        /^Pk lev dB/ { room = ceiling - $4 }
        $0 ~ measure { gain = level - $4 }
        END { print (gain < room ? gain : room) }')
    sox -V1 -R "$1" -b 16 "$2" gain "$gain"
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
    ! grep -qE '^\s*$' "$SOURCE" || fail "expected no empty line, since one ends the tune"
    complaints=$(abc2midi "$SOURCE" -o "$work/score.mid" | grep -E '^(Error|Warning)' || true)
    [ -z "$complaints" ] || fail "$complaints"
    fluidsynth -niq -r $RATE -g 0.4 -O float -o synth.dynamic-sample-loading=1 -o synth.reverb.room-size=0.6 \
        -F "$work/played.wav" "$SOUNDFONT" "$work/score.mid" 2>"$work/log" || fail "$(cat "$work/log")"

    # A loop is cut on the beat, so that it joins; anything else rings out.
    if grep -q '^% loop' "$SOURCE"; then
        ending="fade t 0.002 $(score_length "$work/score.mid") 0.04"
    else
        ending=$TRIM_SILENT_END
    fi
    sox -V1 "$work/played.wav" "$work/cut.wav" $ending
    write_levelled "$work/cut.wav" "$1" "RMS lev" $MUSIC_LEVEL
}

render_recipe() {
    local layers=() finish=() level=$EFFECT_LEVEL words layer
    while read -ra words; do
        case ${words[0]} in
            finish) finish=("${words[@]:1}") ;;
            level) level=${words[1]} ;;
            *)
                layer=$work/layer${#layers[@]}.wav
                sox -V1 -R -r $RATE -c 1 -n -e float "$layer" "${words[@]}" || fail "in the layer '${words[*]}'"
                layers+=("$layer")
                ;;
        esac
    done < <(grep -vE '^\s*(#|$)' "$SOURCE")
    [ ${#layers[@]} -gt 0 ] || fail "expected at least one layer"
    [ ${#layers[@]} -eq 1 ] || layers=(-m "${layers[@]}")
    sox -V1 -R "${layers[@]}" "$work/mixed.wav" "${finish[@]}" $TRIM_SILENT_END || fail "in the finish line"
    write_levelled "$work/mixed.wav" "$1" "RMS Pk" "$level"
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
