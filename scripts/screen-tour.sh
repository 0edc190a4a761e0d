#!/bin/bash
# Walks the real program through its screens and dialogs under Xvfb and saves a screenshot of
# each, twice (a text cursor blinks), so that two builds can be compared pixel by pixel:
#   scripts/screen-tour.sh build/src/corvalen-recipe-manager before/     (then after/ from the other build)
#   scripts/screen-tour.sh --compare before/ after/    # per screen the pixels that differ; exit 1 if any
#   scripts/screen-tour.sh --high-contrast PROGRAM OUT [DISPLAY]   # the same with High Contrast on
#   scripts/screen-tour.sh --german PROGRAM OUT [DISPLAY]          # in German, which shows °C
# Needs xvfb, openbox, xdotool and imagemagick. English, °F, a fresh home, a 1400x900 screen.
# Compare runs made on the same display: the saved file's path, shown on one screen, names it.
set -u
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = "--compare" ]; then
    a=$2; b=$3; status=0
    for first in "$a"/*-a.png; do
        name=$(basename "$first" -a.png); best=
        for x in a b; do for y in a b; do
            v=$(compare -metric AE "$a/$name-$x.png" "$b/$name-$y.png" null: 2>&1); v=${v%% *}; v=${v%.*}
            if [ -z "$best" ] || [ "$v" -lt "$best" ] 2>/dev/null; then best=$v; fi
        done; done
        echo "$name $best"
        [ "$best" = 0 ] || status=1
    done
    exit $status
fi

high_contrast=false; language=en_US.UTF-8
while :; do
    case "${1:-}" in
    --high-contrast) high_contrast=true; shift ;;
    --german) language=de_DE.UTF-8; shift ;;
    *) break ;;
    esac
done
program=$(realpath "$1"); out=$2; display=${3:-95}
cli=$(dirname "$program")/corvalen-recipes
mkdir -p "$out"; rm -f "$out"/*.png
export DISPLAY=:$display
Xvfb ":$display" -screen 0 1400x900x24 >/dev/null 2>&1 & xvfb=$!
sleep 1; openbox >/dev/null 2>&1 & wm=$!
sleep 1
home=/tmp/screen-tour-$display; rm -rf "$home"; mkdir -p "$home/data"
"$cli" import "$here/screen-tour/recipes.csv" -o "$home/data/Recipes.FA1" --no-backup >/dev/null 2>&1
touch -d '2025-03-04 10:00' "$home/data/Recipes.FA1"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
export LANG=$language LANGUAGE= ASAN_OPTIONS=detect_leaks=0
if $high_contrast; then
    mkdir -p "$home/.config/Corvalen"
    printf '[General]\nhigh_contrast=true\n' >>"$home/.config/Corvalen/Recipe Manager.conf"
fi
"$program" >"$out/program.log" 2>&1 & app=$!
xdotool mousemove 1399 899
sleep 3
activate() { xdotool windowactivate --sync "$(xdotool search --name "Corvalen Recipe Manager" | head -1)" 2>/dev/null; }
shot() { sleep "${2:-1.2}"; import -display ":$display" -window root "$out/$1-a.png"; sleep 0.55; import -display ":$display" -window root "$out/$1-b.png"; }
key() { xdotool key "$@"; }

activate
shot 01-intro-1
for page in 2 3 4 5 6; do key Return; shot "01-intro-$page"; done
key Return; shot 02-home-empty
key ctrl+o; sleep 1.5; xdotool type "$home/data/Recipes.FA1"; key Return; sleep 1; activate; shot 03-home-loaded
key Down Down; shot 04-home-third
key ctrl+n; shot 05-add-presets; key Right; shot 06-add-copy; key Escape; sleep 0.5
key ctrl+shift+n; shot 07-wizard-1; key Return; shot 08-wizard-2; key Return; shot 09-wizard-3b
key Escape; sleep 0.7; shot 09-wizard-escape; key Escape; sleep 0.5; activate
key ctrl+shift+n; sleep 0.8; key Return; sleep 0.8; key space; shot 08-wizard-2-timer
key Escape; sleep 0.7; key Escape; sleep 0.5; activate
xdotool mousemove 1232 85 click 1; sleep 0.3; xdotool mousemove 1399 899; shot 17-menu; key Escape; sleep 0.5; activate
xdotool mousemove 1295 85 click 1; sleep 0.3; xdotool mousemove 1399 899; shot 18-about; key Escape; sleep 0.5; activate
key Return; shot 10-edit; key Escape; sleep 0.5; activate
key Delete; shot 11-delete; key Escape; sleep 0.5; activate
key ctrl+d; shot 12-copy; key Escape; sleep 0.5; activate
key ctrl+b; shot 13-backups-empty; key Escape; sleep 0.5; activate
key ctrl+f; xdotool type "tea"; shot 14-search; key Escape; sleep 0.3; activate
key ctrl+s; sleep 1.5; key ctrl+a; xdotool type "$home/data/Saved.FA1"; key Return; shot 15-saved
key Return; sleep 0.5; activate; shot 16-home-after-save
kill $app; sleep 0.5; kill $wm $xvfb; wait 2>/dev/null
rm -rf "$home"
ls "$out"/*-a.png | wc -l
