# Pause and resume: the pause screen stops game time (the level clock stands still for 3 s) and
# resume starts it again; the clock reads 60 s minus the 1 s intro and the 3 s countdown.
source "$(dirname "$0")/level_common.bash"
level_file '{"time": 60, "reward": 300, "origin": [0, 60, 0],
 "startRecord": {"type": 1, "delay": 1},
 "segments": [{"type": "straight", "length": 200}],
 "items": [{"tag": "FinishLine", "at": 190}]}'
cat > "$scratch/pause.txt" <<'STEPS'
waitfor active GameplayPanel 20
expect text TimerText "00:56"
click PauseButton
expect active PausePanel true
expect active GameplayPanel false
wait 3
expect text TimerText "00:56"
click ResumeButton
expect active PausePanel false
expect active GameplayPanel true
wait 2
expect text TimerText "00:54"
STEPS
run_level pause "$scratch/pause.txt"
echo "paused for 3 s with the clock still, resumed with it running"
