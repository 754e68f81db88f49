# A level file that does not load: started from the command line, scene 2 exits 2 with one line
# naming the file; reached in a running game (Next after kids level 0 loads kids level 1), the
# line is logged and the menu comes instead of a half-built level. Stored indices outside their
# arrays play level 0 with vehicle 0 and one log line each.
source "$(dirname "$0")/level_common.bash"
printf '{"time": 30, "segments": [' > "$scratch/assets/levels/kids_01.json"
cat > "$scratch/assets/levels/kids_00.json" <<'JSON'
{"time": 60, "reward": 200, "origin": [0, 60, 0],
 "segments": [{"type": "straight", "length": 100}],
 "items": [{"tag": "FinishLine", "at": 90}]}
JSON

set +e
SKYRAMP_ASSETS="$scratch/assets" timeout 60 "$skyramp" --headless --scene 2 --set Mode=2 \
  --set LevelNo=1 --data-dir "$scratch/direct" --frames 10 >/dev/null 2>"$scratch/direct.err"
code=$?
set -e
[ "$code" = 2 ] || fail "a broken level exited $code, not 2"
[ "$(wc -l <"$scratch/direct.err")" = 1 ] || fail "not one line: $(cat "$scratch/direct.err")"
grep -q "kids_01.json" "$scratch/direct.err" || fail "the line does not name the file: $(cat "$scratch/direct.err")"

cat > "$scratch/next.txt" <<'STEPS'
waitfor active NextButton 60
click NextButton
waitfor log "kids_01.json" 10
waitfor scene 1 10
STEPS
SKYRAMP_ASSETS="$scratch/assets" "$skyramp" --headless --scene 2 --data-dir "$scratch/game" \
  --settings "$scratch/settings.json" --log-file "$scratch/game.log" --set Mode=2 \
  --set LevelNo=0 --autoplay --script "$scratch/next.txt" >/dev/null 2>"$scratch/game.err" ||
  fail "running game: $(grep '^script' "$scratch/game.err" || tail -n 3 "$scratch/game.err")"
[ "$(grep -c "kids_01.json" "$scratch/game.log")" = 1 ] ||
  fail "not one log line for the broken file: $(grep "kids_01" "$scratch/game.log")"
grep -q "Level kids_01.json" "$scratch/game.log" && fail "the broken level was built"
"$skyramp" --headless --scene 2 --set Mode=0 --set LevelNo=50 --set CurrentVehicle=99 \
  --data-dir "$scratch/range" --log-file "$scratch/range.log" --frames 30 >/dev/null 2>&1 ||
  fail "indices out of range: exit $?"
for key in LevelNo CurrentVehicle; do
  [ "$(grep -c "\"$key\" = " "$scratch/range.log")" = 1 ] ||
    fail "not one line for $key: $(grep "$key" "$scratch/range.log")"
done
grep -q "Level career_00.json" "$scratch/range.log" || fail "level 0 was not built"
echo "a broken level file: exit 2 from the command line, the menu in a running game; bad indices: level 0"
