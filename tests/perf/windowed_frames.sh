#!/usr/bin/env bash
# Windowed figures under Xvfb at 1280x720 (llvmpipe): for each case the frames' work median, 99th
# percentile and maximum after the first second, and the process's peak RSS. Not a test: it
# prints numbers to compare builds side by side.
#   tests/perf/windowed_frames.sh build/skyramp [QUALITY] [SCALE]
# SCALE is the 3D resolution in percent of the window (50-100, 100 by default).
set -euo pipefail
skyramp=$(realpath "$1")
quality=${2:-1}
scale=${3:-100}
scratch=$(mktemp -d)
# One X server for every case, so the peak RSS is the game's own.
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$scratch"' EXIT
export DISPLAY=$display
sleep 1

cases=(
  "menu|--scene 1 --frames 600"
  "career 2|--scene 2 --set Mode=0 --set LevelNo=2 --autoplay --frames 1500"
  "career 19|--scene 2 --set Mode=0 --set LevelNo=19 --autoplay --frames 1500"
  "free map|--scene 2 --set Mode=1 --set LevelNo=20 --autoplay --frames 1500"
)
printf '%-10s %8s %8s %8s %8s\n' case median p99 max "RSS MB"
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  read -r -a args <<<"${entry#*|}"
  data="$scratch/data-${name// /_}"
  /usr/bin/time -v -o "$scratch/time.txt" "$skyramp" \
    --data-dir "$data" --set PRIVACYPOLICEY=1 --set Tutorial=1 --set QualityLevel="$quality" \
    --set ResolutionScale="$scale" --log-level debug "${args[@]}" >"$scratch/run.log" 2>&1 || true
  line=$(grep -o 'work median .* ms' "$scratch/run.log" | tail -n 1 || true)
  median=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$line")
  p99=$(sed -n 's/.*percentile \([0-9.]*\) ms.*/\1/p' <<<"$line")
  max=$(sed -n 's/.*max \([0-9.]*\) ms.*/\1/p' <<<"$line")
  rss=$(awk '/Maximum resident set size/ {printf "%.0f", $6 / 1024}' "$scratch/time.txt")
  printf '%-10s %8s %8s %8s %8s\n' "$name" "${median:--}" "${p99:--}" "${max:--}" "$rss"
done
