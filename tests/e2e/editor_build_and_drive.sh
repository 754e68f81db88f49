# A level built with the track editor's commands: segments added, rings and a finish placed,
# saved and read back as the same level; the autopilot wins it as a player's level (its records
# its own, nothing unlocked, no completion reward), and its time sets the level's times.
source "$(dirname "$0")/common.bash"
data="$scratch/data"
cat > "$scratch/build.txt" <<'TXT'
new career my_track.json
level title="Script Valley" time=90
segment set 0 length=80
segment add end kicker length=10 climb=2
segment add end gap length=14 climb=-1
segment add end straight length=70
segment add end curve length=80 turn=-45
segment add end straight length=60
# The template's ring and finish go; the new ones follow the longer track.
item remove 2
item remove 0
item add Ring1 at=40
item add Ring1 at=60 offset=1
item add positions at=180
item add Ring at=217 height=3
item add FinishLine at=380
problems
save
reopen
TXT
"$skyramp" --edit-script "$scratch/build.txt" --data-dir "$data" > "$scratch/edit.log" 2>&1 ||
  fail "the edit script failed: $(cat "$scratch/edit.log")"
grep -q "^Problems: none" "$scratch/edit.log" || fail "problems: $(grep Problem "$scratch/edit.log")"
grep -q "^Reopened my_track.json: the same level" "$scratch/edit.log" || fail "not read back"
level="$data/levels/my_track.json"
python3 - "$level" <<'PY' || fail "the saved file is not the level built"
import json, sys
level = json.load(open(sys.argv[1]))
assert level["mode"] == "career" and level["title"] == "Script Valley", level
assert [s["type"] for s in level["segments"]] == [
    "straight", "curve", "straight", "kicker", "gap", "straight", "curve", "straight"]
assert [i["tag"] for i in level["items"]] == [
    "positions", "Ring1", "Ring1", "positions", "Ring", "FinishLine"], level["items"]
PY

drive() {
  rm -f "$data/log.txt"
  "$skyramp" --headless --play-file "$level" --autoplay --data-dir "$data" --frames 3000 \
    --log-file "$data/log.txt" > /dev/null 2>&1 || fail "the drive exited with $?"
  grep -q "GameManager: level complete" "$data/log.txt" ||
    fail "not won: $(grep -h 'GameManager\|Autopilot' "$data/log.txt" | tr '\n' ' ')"
}
drive
seconds=$(sed -n 's/^PersonalBest: file my_track.json finished in \([0-9.]*\) s.*/\1/p' "$data/log.txt")
[ -n "$seconds" ] || fail "no record of the file: $(grep PersonalBest "$data/log.txt")"
[ "$(pref "$data" LevelFilemy_track.jsonBestTime)" -gt 0 ] || fail "the file's best time is not kept"
[ -z "$(pref "$data" Mode0LevelsUnlocked)" ] || fail "a player's level unlocked a career level"
# Three rings at 100 coins each; the file's reward of 300 is not paid.
[ "$(pref "$data" Coins)" = 300 ] || fail "coins $(pref "$data" Coins), expected 300"

printf 'open %s\ntimes %s\nsave\nreopen\n' "$level" "$seconds" > "$scratch/times.txt"
"$skyramp" --edit-script "$scratch/times.txt" --data-dir "$data" > "$scratch/edit.log" 2>&1 ||
  fail "the times script failed: $(cat "$scratch/edit.log")"
python3 - "$level" "$seconds" <<'PY' || fail "the run's time did not set the level's times"
import json, math, sys
level, seconds = json.load(open(sys.argv[1])), float(sys.argv[2])
assert abs(level["authorTime"] - seconds) < 0.01, level
assert level["time"] == max(30, math.ceil(level["authorTime"] * 1.5)), level
PY
drive
grep -q "^PersonalBest: file my_track.json .*, medal " "$data/log.txt" ||
  fail "no medal once the level has an author time: $(grep PersonalBest "$data/log.txt")"

# A race from its template races in the race scene and unlocks no race slot.
printf 'new race my_race.json\nsave\n' > "$scratch/race.txt"
"$skyramp" --edit-script "$scratch/race.txt" --data-dir "$data" > "$scratch/edit.log" 2>&1 ||
  fail "the race script failed: $(cat "$scratch/edit.log")"
rm -f "$data/log.txt"
"$skyramp" --headless --play-file "$data/levels/my_race.json" --autoplay --data-dir "$data" \
  --frames 4000 --log-file "$data/log.txt" > /dev/null 2>&1 || fail "the race exited with $?"
grep -q "FinishedLineMP: Player crossed" "$data/log.txt" ||
  fail "the race was not finished: $(grep -h 'FinishedLineMP\|Autopilot' "$data/log.txt")"
[ -z "$(pref "$data" Mode3LevelsUnlocked)" ] || fail "a player's race unlocked a race slot"

# A damaged player's file stops the start with exit 2 and one line naming it.
printf '{"mode": "career", "time": 40, ' > "$data/levels/broken.json"
set +e
"$skyramp" --headless --play-file "$data/levels/broken.json" --data-dir "$data" --frames 5 \
  > /dev/null 2> "$scratch/err"
code=$?
set -e
[ "$code" = 2 ] || fail "a broken file: exit $code, expected 2"
[ "$(wc -l < "$scratch/err")" = 1 ] && grep -q "broken.json: is not valid JSON" "$scratch/err" ||
  fail "broken file: $(cat "$scratch/err")"
echo "a level built by script, saved, read back and won by the autopilot"
