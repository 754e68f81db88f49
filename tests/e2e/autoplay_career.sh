# The autopilot completes the rest of the career (levels 4–19) and kids levels 2–9 cleanly, so
# every level that ships is playable. The longest (career 19) is won after about 75 s.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/autoplay_common.bash"

for level in $(seq 4 19); do
  autoplay_level 0 "$level" "$(printf 'career_%02d' "$level")" 9000
done
for level in $(seq 2 9); do
  autoplay_level 2 "$level" "$(printf 'kids_%02d' "$level")"
done
