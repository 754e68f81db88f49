#!/usr/bin/env bash
# Start-up under Xvfb: milliseconds from exec to the first picture of the scene (scene 0, and
# scene 2 started directly), the median of RUNS runs. With several builds the runs alternate
# between them, so a change in the machine's load hits both alike. Not a test: it prints numbers.
#   tests/perf/startup.sh [RUNS] BUILD/skyramp [OTHER/skyramp ...]
set -euo pipefail
runs=5
if [[ $1 =~ ^[0-9]+$ ]]; then runs=$1; shift; fi
builds=()
for b in "$@"; do builds+=("$(realpath "$b")"); done
scratch=$(mktemp -d)
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$scratch"' EXIT
export DISPLAY=$display
sleep 1

cases=("scene 0|--scene 0" "scene 2|--scene 2 --set Mode=0 --set LevelNo=2")
declare -A times
for ((run = 0; run < runs; run++)); do
  for entry in "${cases[@]}"; do
    name=${entry%%|*}
    read -r -a args <<<"${entry#*|}"
    for b in "${!builds[@]}"; do
      data="$scratch/data-$b-${name// /_}"
      log="$scratch/run.log"
      # The shell that records the time becomes the game, so nothing but exec lies between.
      bash -c 'date +%s%N >"$0"; exec "$@"' "$scratch/start" "${builds[$b]}" --data-dir "$data" \
        --set PRIVACYPOLICEY=1 --set Tutorial=1 --log-level debug --frames 4 "${args[@]}" \
        >"$log" 2>&1 || true
      start=$(cat "$scratch/start")
      shown=$(sed -n 's/.*Scene [0-9]* on screen at \([0-9.]*\) ms wall clock.*/\1/p' "$log" | head -n 1)
      ms=$(awk -v s="$start" -v e="${shown:-0}" 'BEGIN { if (e == 0) print "-"; else printf "%.1f", e - s / 1e6 }')
      times["$b|$name"]+="$ms "
    done
  done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : "-") }'; }
printf '%-40s %10s %10s\n' build "${cases[0]%%|*}" "${cases[1]%%|*}"
for b in "${!builds[@]}"; do
  printf '%-40s' "${builds[$b]}"
  for entry in "${cases[@]}"; do
    printf ' %10s' "$(median <<<"${times["$b|${entry%%|*}"]}")"
  done
  printf '\n'
done
