# Pause and resume: the pause screen stops game time (the level clock stands still for 3 s) and
# resume starts it again; the clock starts at the countdown's GO, so the intro and the countdown
# take nothing off the 60 s (59.8 s left when the controls show, 0.2 s after GO).
source "$(dirname "$0")/level_common.bash"
level_file '{"time": 60, "reward": 300, "origin": [0, 60, 0],
 "startRecord": {"type": 1, "delay": 1},
 "segments": [{"type": "straight", "length": 200}],
 "items": [{"tag": "FinishLine", "at": 190}]}'
cat > "$scratch/pause.txt" <<'STEPS'
waitfor active GameplayPanel 20
expect text TimerText "01:00"
click PauseButton
expect active PausePanel true
expect active GameplayPanel false
wait 3
expect text TimerText "01:00"
click ResumeButton
expect active PausePanel false
expect active GameplayPanel true
wait 2
expect text TimerText "00:58"
STEPS
run_level pause "$scratch/pause.txt"
echo "paused for 3 s with the clock still, resumed with it running"
