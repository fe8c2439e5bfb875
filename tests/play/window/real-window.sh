#!/usr/bin/env bash
# Runs the yard in a real window and works it with real mouse and key events. Needs a display, such as xvfb-run's.
#
#   real-window.sh GAME
set -euo pipefail
data=$(mktemp -d)

# Without a graphics driver the player is told so.
complaint=$(LIBGL_DRIVERS_PATH=$data timeout 60 "$1" --data-dir "$data" 2>&1 || true)
grep -q 'OpenGL ES 3.0 is not available' <<<"$complaint"

"$1" --script "$(dirname "$0")/yard.play" --data-dir "$data" --size 640x360 &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

await() {
    until [[ -e $data/$1 ]]; do
        kill -0 "$game"
        sleep 0.1
    done
}

await ready.png
window=$(xdotool search --name 'Space Corvane')
xdotool windowsize "$window" 1 1
await tiny.png
xdotool windowsize "$window" 640 360
await restored.png
xdotool mousemove --window "$window" 565 330 click 1
await opened.png
xdotool mousemove --window "$window" 472 116 click 1
await closed.png
xdotool windowfocus --sync "$window" key space
wait "$game"
