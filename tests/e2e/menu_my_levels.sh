# "My levels" lists the player's own level files: one that loads can be played from the list
# (here won by the autopilot, its record its own), a broken one says it cannot be played. Next
# goes back to the menu and the player's stored level is theirs again.
source "$(dirname "$0")/common.bash"
source_dir="${SKYRAMP_SOURCE_DIR:-$(dirname "$0")/../..}"
data="$scratch/data"
mkdir -p "$data/levels"
# A copy of the first career level as a player's file (it says its mode and slot itself).
python3 - "$source_dir/assets/levels/career_00.json" "$data/levels/a_copy.json" <<'PY'
import json, sys
level = json.load(open(sys.argv[1]))
level.update({"mode": "career", "slot": 0, "title": "My First Drive"})
json.dump(level, open(sys.argv[2], "w"))
PY
printf '{"mode": "career", "time": 40, ' > "$data/levels/b_broken.json"
cat > "$scratch/play.txt" <<'TXT'
waitfor scene 1 30
click PlayButton
click ModeCareer
click ContinueButton
click CareerMyLevels
expect text MyLevel1Title "My First Drive"
expect text MyLevel2Record "CANNOT BE PLAYED"
click MyLevel1
waitfor scene 2 20
expect pref LevelNo 0
waitfor log "PersonalBest: file a_copy.json finished in" 60
waitfor active NextButton 20
click NextButton
waitfor scene 1 20
expect pref LevelNo 4
TXT
"$skyramp" --headless --no-ads --autoplay --data-dir "$data" --set PRIVACYPOLICEY=1 \
  --set Tutorial=1 --set LevelNo=4 --set Mode0LevelsUnlocked=4 --script "$scratch/play.txt" \
  --log-file "$scratch/log.txt" 2> "$scratch/err" ||
  fail "$(grep '^script' "$scratch/err" || tail -n 3 "$scratch/err")"
[ "$(pref "$data" Mode0LevelsUnlocked)" = 4 ] || fail "a player's level changed the career unlock"
[ "$(pref "$data" LevelFilea_copy.jsonBestTime)" -gt 0 ] || fail "no record kept for the file"
echo "my levels listed and played"
