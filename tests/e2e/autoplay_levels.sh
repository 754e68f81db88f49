# The autopilot completes career levels 0–3 and kids levels 0–1, the levels every build must
# keep playable, cleanly. Each run is a few seconds of CPU.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/autoplay_common.bash"

for run in "0 0 career_00" "0 1 career_01" "0 2 career_02" "0 3 career_03" "2 0 kids_00" \
           "2 1 kids_01"; do
  autoplay_level $run
done
