#!/usr/bin/env bash
# CPU the desktop game uses, in cores, under Xvfb (Mesa's software renderer): on the main menu left
# alone, on a level's pause dialog, and playing a level at the default 60 fps cap. Each state is run
# RUNS times for WINDOW seconds after it settles (SETTLE seconds: the music is made ahead in the
# first seconds after the start, longer on a busy machine); the median is printed.
#
#   bench/idle_cpu.sh [path/to/cellbreak]      RUNS=5 WINDOW=8 SETTLE=12 bench/idle_cpu.sh
# (not SECONDS: bash keeps its own clock under that name)
# QUALITY=low|medium|high starts every run with that picture quality (unset: a fresh settings file,
# so the game chooses on its own); ONLY=playing (or menu, paused) measures that state alone.
set -euo pipefail
bin=${1:-build/release/src/app/cellbreak}
runs=${RUNS:-3}
window=${WINDOW:-6}
settle=${SETTLE:-12}
quality=${QUALITY:-}
only=${ONLY:-}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "idle_cpu: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display SDL_AUDIODRIVER=dummy
sleep 1

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# One run: start the game, bring it to the state, then the cores used over the window.
run() {
  local scene=$1 keys=$2
  rm -f "$work/settings.toml"
  [[ -n $quality ]] && printf '[video]\nquality = "%s"\n' "$quality" >"$work/settings.toml"
  "$bin" --scene "$scene" --save-dir "$work/save" --settings "$work/settings.toml" >/dev/null 2>&1 &
  local game=$!
  sleep 2
  local id
  id=$(xdotool search --sync --name Cellbreak | head -1)
  xdotool windowfocus "$id" 2>/dev/null || true
  # The mission dialog shows a few seconds into a level; J starts the level, P pauses it.
  for key in $keys; do
    sleep 5
    xdotool key --window "$id" "$key"
  done
  sleep "$settle"
  local t0 t1
  t0=$(ticks $game)
  sleep "$window"
  t1=$(ticks $game)
  kill $game
  wait $game 2>/dev/null || true
  [[ -z $quality && $scene != 0 ]] && echo "  the game chose: $(grep -s quality "$work/settings.toml" || echo nothing)" >&2
  awk -v d=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" -v s="$window" 'BEGIN {printf "%.3f\n", d / hz / s}'
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

for state in "main menu:0:" "paused level:3:j p" "playing level (60 fps cap):3:j"; do
  IFS=: read -r name scene keys <<<"$state"
  [[ -n $only && $name != *"$only"* ]] && continue
  samples=$(for ((i = 0; i < runs; i++)); do run "$scene" "$keys"; done)
  echo "$name: $(echo "$samples" | median) cores (runs: $(echo $samples))"
done
