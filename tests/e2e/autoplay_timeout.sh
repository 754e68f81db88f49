# The same direct start without the autopilot: nobody drives, and the level fails by time-out.
source "$(dirname "$0")/common.bash"
"$skyramp" --headless --scene 2 --data-dir "$scratch" --log-file "$scratch/log.txt" \
  --set Mode=0 --set LevelNo=0 --set CurrentVehicle=0 --frames 3000 > /dev/null 2>&1 ||
  fail "the run exited with $?"
grep -q "Time Over" "$scratch/log.txt" || fail "no time-out: $(grep -h GameManager "$scratch/log.txt")"
grep -q "level complete" "$scratch/log.txt" && fail "completed without a driver"
[ "$(pref "$scratch" Mode0LevelsUnlocked)" = "" ] || [ "$(pref "$scratch" Mode0LevelsUnlocked)" = 0 ] ||
  fail "a failed level unlocked the next"
echo "time-out reported"
