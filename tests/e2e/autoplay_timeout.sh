# The same direct start without the autopilot: nobody drives, the level fails by time-out and
# the clock is left at 00:00.
source "$(dirname "$0")/common.bash"
cat > "$scratch/timeout.txt" <<'STEPS'
waitfor log "Time Over" 120
expect text TimerText "00:00"
quit
STEPS
"$skyramp" --headless --scene 2 --data-dir "$scratch" --log-file "$scratch/log.txt" \
  --set Mode=0 --set LevelNo=0 --set CurrentVehicle=0 --script "$scratch/timeout.txt" \
  > /dev/null 2>"$scratch/err.txt" || fail "the run exited with $?: $(tail -n 3 "$scratch/err.txt")"
grep -q "level complete" "$scratch/log.txt" && fail "completed without a driver"
[ "$(pref "$scratch" Mode0LevelsUnlocked)" = "" ] || [ "$(pref "$scratch" Mode0LevelsUnlocked)" = 0 ] ||
  fail "a failed level unlocked the next"
echo "time-out reported, the clock reads 00:00"
