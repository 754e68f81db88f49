# A level whose bend the autopilot takes far too fast and has no rails: the car flies off, falls
# into the catcher under the track and is put back at the last respawn volume it passed (30 m),
# not at the start, and the level goes on.
source "$(dirname "$0")/common.bash"
source_dir="${SKYRAMP_SOURCE_DIR:-$(dirname "$0")/../..}"
cp -r "$source_dir/assets" "$scratch/assets"
cat > "$scratch/assets/levels/career_00.json" <<'JSON'
{"time": 40, "reward": 300, "rails": false, "origin": [0, 60, 0],
 "segments": [{"type": "straight", "length": 60},
              {"type": "curve", "length": 30, "turn": 90, "speed": 120},
              {"type": "straight", "length": 60}],
 "items": [{"tag": "positions", "at": 30}, {"tag": "FinishLine", "at": 140}]}
JSON
mkdir -p "$scratch/data"
SKYRAMP_ASSETS="$scratch/assets" "$skyramp" --headless --scene 2 --data-dir "$scratch/data" \
  --log-file "$scratch/log.txt" --set Mode=0 --set LevelNo=0 --set CurrentVehicle=0 --autoplay \
  --frames 1200 > /dev/null 2>&1 || fail "the run exited with $?"
grep -q "Autopilot: vehicle put back at 30 m along the track" "$scratch/log.txt" ||
  fail "no respawn at the volume: $(grep -h 'Autopilot' "$scratch/log.txt")"
grep -q "level failed" "$scratch/log.txt" && fail "a fall ended the level"
echo "respawned at the last respawn volume"
