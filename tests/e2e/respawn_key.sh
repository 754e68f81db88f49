# The respawn key after a save point: Backspace puts the car back at the save point, a second
# press inside the cooldown does nothing, and the level's clock kept running throughout (the
# respawn 3 s later reports less time left). The autopilot drives; a fall would be reported by
# it as a put-back at another place.
source "$(dirname "$0")/level_common.bash"
level_file '{"time": 60, "reward": 300, "origin": [0, 60, 0],
 "segments": [{"type": "straight", "length": 300}],
 "items": [{"tag": "Reset1", "at": 50}, {"tag": "FinishLine", "at": 290}]}'
cat > "$scratch/respawn.txt" <<'STEPS'
waitfor log "Save point passed" 30
wait 1
tap Backspace
waitfor log "Respawn: back to" 5
wait 0.5
tap Backspace
wait 3
tap Backspace
waitfor log "Respawn: back to" 5
quit
STEPS
run_level respawn "$scratch/respawn.txt" --autoplay
mapfile -t lines < <(grep "Respawn: back to" "$scratch/respawn.log")
[ "${#lines[@]}" = 2 ] || fail "expected 2 respawns (one inside the cooldown ignored): ${lines[*]}"
first=$(sed -E 's/.*, ([0-9]+) s left/\1/' <<<"${lines[0]}")
second=$(sed -E 's/.*, ([0-9]+) s left/\1/' <<<"${lines[1]}")
[ $((first - second)) -ge 3 ] || fail "the clock stopped: $first s then $second s left"
grep -q "Autopilot: vehicle put back at 50 m along the track" "$scratch/respawn.log" ||
  fail "not back at the save point: $(grep -h 'put back' "$scratch/respawn.log")"
grep -q "level failed" "$scratch/respawn.log" && fail "the level failed"
echo "respawned at the save point twice, the clock running ($first s, then $second s left)"
