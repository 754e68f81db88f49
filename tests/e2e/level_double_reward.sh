# The double reward on the complete screen: three rings (300) and the level reward (300) are
# shown as 600 and "Coins" has grown by 600; the granted video adds 600 more at once, and the
# count continues from 600 to 1200.
source "$(dirname "$0")/level_common.bash"
level_file '{"time": 60, "reward": 300, "origin": [0, 60, 0],
 "startRecord": {"type": 1, "delay": 1},
 "segments": [{"type": "straight", "length": 170}],
 "items": [{"tag": "Ring1", "at": 40}, {"tag": "Ring1", "at": 70}, {"tag": "Ring1", "at": 100},
           {"tag": "FinishLine", "at": 160}]}'
cat > "$scratch/double.txt" <<'STEPS'
waitfor log "RewardedVideoAvailabilityChangedEvent() available:True" 20
waitfor active DoubleRewardButton 60
expect text TotalRewardText "600"
expect pref Coins 1600
click DoubleRewardButton
waitfor log "RewardedVideoAdRewardedEvent()" 20
frames 2
expect pref Coins 2200
expect active DoubleRewardButton false
wait 3
expect text TotalRewardText "1200"
expect pref Coins 2200
STEPS
run_level double "$scratch/double.txt" --autoplay --set Coins=1000
echo "double reward: 600 shown, 600 more credited, counted on to 1200"
