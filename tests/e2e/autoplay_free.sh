# The free map from a direct start with the autopilot: it follows the map's route along the roads,
# up the climb and over the long bridge to the end marker far from the start, cleanly, no sooner
# than three minutes of game time, and the end marker ends the run.
source "$(dirname "$0")/common.bash"
# The end screen speaks of the free ride, and the car driven on past the marker stays on the road.
cat > "$scratch/steps.txt" <<'STEPS'
waitfor active MissionFailPanel 330
wait 4
expect text FailCrashText "YOU REACHED THE END"
quit
STEPS
"$skyramp" --headless --scene 2 --data-dir "$scratch" --log-file "$scratch/log.txt" \
  --set Mode=1 --set CurrentVehicle=0 --autoplay --script "$scratch/steps.txt" > /dev/null 2>&1 ||
  fail "the run exited with $?: $(tail -n 3 "$scratch/log.txt")"
grep -q "Level free_20.json" "$scratch/log.txt" || fail "the free map was not built"
reached=$(sed -n 's/.*Autopilot: end of the track after \([0-9.]*\) s.*/\1/p' "$scratch/log.txt")
[ -n "$reached" ] ||
  fail "the end marker was not reached: $(grep -h 'Autopilot\|GameManager' "$scratch/log.txt")"
awk -v s="$reached" 'BEGIN { exit !(s >= 180) }' ||
  fail "the end marker was reached after $reached s, sooner than three minutes"
grep -q "Autopilot: vehicle put back\|Autopilot: vehicle upset" "$scratch/log.txt" &&
  fail "not a clean run: $(grep -h 'Autopilot' "$scratch/log.txt" | tr '\n' ' ')"
grep -q "GameManager: level failed" "$scratch/log.txt" || fail "the end marker did not end the run"
echo "free map: $(grep -h 'Autopilot: end' "$scratch/log.txt")"
