# The autopilot completes career levels 0–3 and kids levels 0–1 from a direct start of scene 2,
# cleanly (no fall, no turning over): the level is won, the next one unlocks, "Coins" grows by the reward plus 100 per ring, and the
# outcome is reported. Each run is a few seconds of CPU.
source "$(dirname "$0")/common.sh"
levels="${SKYRAMP_SOURCE_DIR:-$(dirname "$0")/../..}/assets/levels"

# Reward plus 100 per ring of a level file, and the 5000 of a coin bonus (one per 10 s window;
# levels keep theirs apart). Balls pay only when hit, and levels keep them off the driven line.
expected_coins() {
  python3 - "$1" <<'PY'
import json, sys
level = json.load(open(sys.argv[1]))
rings = sum(1 for item in level.get("items", []) if item["tag"] in ("Ring", "Ring1"))
bonus = sum(1 for item in level.get("items", []) if item["tag"] == "100Coins")
print(level["reward"] + 100 * rings + 5000 * bonus)
PY
}

for run in "0 0 career_00" "0 1 career_01" "0 2 career_02" "0 3 career_03" "2 0 kids_00" \
           "2 1 kids_01"; do
  set -- $run
  mode=$1 level=$2 file=$3
  data="$scratch/$file"
  mkdir -p "$data"
  "$skyramp" --headless --scene 2 --data-dir "$data" --log-file "$data/log.txt" \
    --set Mode=$mode --set LevelNo=$level --set CurrentVehicle=0 \
    --set "Mode${mode}LevelsUnlocked=$level" --autoplay --frames 4200 > /dev/null 2>&1 ||
    fail "$file: the run exited with $?"
  grep -q "level complete" "$data/log.txt" || fail "$file: not completed: $(grep -h 'GameManager' "$data/log.txt")"
  grep -q "Time Over" "$data/log.txt" && fail "$file: timed out"
  # A clean run: the line the level sets is drivable without falling off or turning over.
  grep -q "Autopilot: vehicle put back\|Autopilot: vehicle upset" "$data/log.txt" &&
    fail "$file: not a clean run: $(grep -h 'Autopilot' "$data/log.txt" | tr '\n' ' ')"
  [ "$(pref "$data" "Mode${mode}LevelsUnlocked")" = "$((level + 1))" ] ||
    fail "$file: Mode${mode}LevelsUnlocked is $(pref "$data" "Mode${mode}LevelsUnlocked")"
  coins=$(expected_coins "$levels/$file.json")
  [ "$(pref "$data" Coins)" = "$coins" ] || fail "$file: Coins $(pref "$data" Coins), expected $coins"
  grep -q '"name":"LevelComplete","params":{"LevelNo":'"$level"',"Coins":[0-9]*,"Vehicle Index":[0-9]*,"Current Mode":'"$mode"'}' \
    "$data/analytics.jsonl" || fail "$file: no LevelComplete event: $(cat "$data/analytics.jsonl" | tail -2)"
  echo "$file: $(grep -h 'Autopilot: level won' "$data/log.txt"), coins $coins"
done
