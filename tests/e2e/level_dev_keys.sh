# The desktop test key P completes a level only in developer mode (--dev); a player's P does
# nothing.
source "$(dirname "$0")/level_common.bash"
level_file '{"time": 60, "reward": 300, "origin": [0, 60, 0],
 "startRecord": {"type": 1, "delay": 1},
 "segments": [{"type": "straight", "length": 200}],
 "items": [{"tag": "FinishLine", "at": 190}]}'
cat > "$scratch/keys.txt" <<'STEPS'
waitfor active GameplayPanel 20
tap P
wait 5
STEPS
run_level player "$scratch/keys.txt"
grep -q "GameManager: level complete" "$scratch/player.log" && fail "P completed a level without --dev"
run_level developer "$scratch/keys.txt" --dev
grep -q "GameManager: level complete" "$scratch/developer.log" || fail "P did nothing with --dev"
[ "$(pref "$scratch/developer" Mode0LevelsUnlocked)" = 1 ] || fail "the level was not unlocked"
echo "P completes a level only with --dev"
