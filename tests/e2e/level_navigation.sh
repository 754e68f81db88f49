# The complete screen's buttons: Restart builds the level again, Home and Next go to the menu;
# Next leaves the next level unlocked.
source "$(dirname "$0")/level_common.bash"
level_file '{"time": 60, "reward": 300, "origin": [0, 60, 0],
 "startRecord": {"type": 1, "delay": 1},
 "segments": [{"type": "straight", "length": 120}],
 "items": [{"tag": "FinishLine", "at": 110}]}'
cat > "$scratch/restart_home.txt" <<'STEPS'
waitfor log "Level career_00.json" 20
waitfor active RestartButton 60
click RestartButton
waitfor log "Level career_00.json" 10
waitfor active GameplayPanel 20
waitfor active HomeButton 60
click HomeButton
waitfor scene 1 20
STEPS
cat > "$scratch/next.txt" <<'STEPS'
waitfor active NextButton 60
click NextButton
waitfor scene 1 20
expect pref Mode0LevelsUnlocked 1
STEPS
run_level restart_home "$scratch/restart_home.txt" --autoplay
[ "$(grep -c "GameManager: level complete" "$scratch/restart_home.log")" = 2 ] ||
  fail "the restarted level was not completed again"
run_level next "$scratch/next.txt" --autoplay
echo "restart, home and next lead where they should"
