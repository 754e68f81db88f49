# A hurdle after a save point offers the revive; a tap takes the video and the granted revive
# puts the vehicle back at the save point (50 m along the track, so 206 m before the end marker
# at 256 m) with 40 s more on the clock (more than the level's whole 60 s limit). From there it
# drives on along the road: 5 s later it is still driving, and it reaches the hurdle again
# without ever being put back by a fall.
source "$(dirname "$0")/level_common.bash"
level_file '{"time": 60, "reward": 300, "origin": [0, 60, 0],
 "startRecord": {"type": 1, "delay": 1},
 "segments": [{"type": "straight", "length": 260}],
 "items": [{"tag": "Reset1", "at": 50}, {"tag": "Hardle", "at": 140},
           {"tag": "FinishLine", "at": 250}]}'
cat > "$scratch/revive.txt" <<'STEPS'
waitfor log "RewardedVideoAvailabilityChangedEvent() available:True" 20
waitfor active WatchVideoAdPanel 40
click ReviveTimerText
waitfor log "GameManager: revived at the save point" 20
expect active WatchVideoAdPanel false
expect active GameplayPanel true
expect active MissionFailPanel false
frames 1
expect text DistanceText "206 m"
wait 5
expect active WatchVideoAdPanel false
expect active GameplayPanel true
waitfor active WatchVideoAdPanel 10
quit
STEPS
run_level revive "$scratch/revive.txt" --autoplay
line=$(grep -m1 "GameManager: revived at the save point" "$scratch/revive.log")
left=$(sed -E 's/.*, ([0-9]+) s left/\1/' <<<"$line")
[ "$left" -gt 60 ] || fail "only $left s left after the revive: $line"
[ "$(pref "$scratch/revive" WatchADtoContiou)" = 0 ] || fail "the revive flag stayed set"
grep -q "level failed" "$scratch/revive.log" && fail "the level failed despite the revive"
# The autopilot reports the revive itself as a move to the save point; any other is a fall.
put_back=$(sed -n '/GameManager: revived at the save point/,$p' "$scratch/revive.log" |
  grep "put back at" | grep -v "put back at 50 m" || true)
[ -z "$put_back" ] || fail "the revived car fell off the road: $put_back"
echo "revived at the save point with $left s left and drove on to the hurdle"
