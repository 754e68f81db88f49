# The free map from a direct start with the autopilot: it drives the road past the parked car
# offers to the end marker far from the start, cleanly, and the end marker ends the run.
source "$(dirname "$0")/common.bash"
# The end screen speaks of the free ride, and the car driven on past the marker stays on the road.
cat > "$scratch/steps.txt" <<'EOF'
waitfor active MissionFailPanel 80
wait 4
expect text FailCrashText "YOU REACHED THE END"
quit
EOF
"$skyramp" --headless --scene 2 --data-dir "$scratch" --log-file "$scratch/log.txt" \
  --set Mode=1 --set CurrentVehicle=0 --autoplay --script "$scratch/steps.txt" > /dev/null 2>&1 ||
  fail "the run exited with $?: $(tail -n 3 "$scratch/log.txt")"
grep -q "Level free_20.json" "$scratch/log.txt" || fail "the free map was not built"
grep -q "Autopilot: end of the track after" "$scratch/log.txt" ||
  fail "the end marker was not reached: $(grep -h 'Autopilot\|GameManager' "$scratch/log.txt")"
grep -q "Autopilot: vehicle put back\|Autopilot: vehicle upset" "$scratch/log.txt" &&
  fail "not a clean run: $(grep -h 'Autopilot' "$scratch/log.txt" | tr '\n' ' ')"
grep -q "GameManager: level failed" "$scratch/log.txt" || fail "the end marker did not end the run"
echo "free map: $(grep -h 'Autopilot: end' "$scratch/log.txt")"
