# Shared by the autoplay scripts: one level driven by the autopilot from a direct start of scene 2
# must be won cleanly (no fall, no turning over), unlock the next level, pay the reward plus 100
# per ring, and report the outcome. Sourced after common.bash.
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

# The author's run must take the level's "authorTime" within 2 %: the medal times
# derive from it (scripts/author-times measures them again after a change to the handling).
check_author_time() {
  local log=$1 level_file=$2 file=$3
  local problem
  problem=$(python3 - "$log" "$level_file" "$file" <<'PY'
import json, re, sys
log, level_file, name = sys.argv[1:]
author = json.load(open(level_file)).get("authorTime")
if author is None:
    sys.exit(0)
found = re.search(r"^PersonalBest: .* finished in ([0-9.]+) s", open(log).read(), re.M)
message = None
if not found:
    message = f"{name}: no PersonalBest line"
elif abs(float(found.group(1)) - author) > 0.02 * author:
    message = (f"{name}: authorTime {author} s, the autopilot now takes {found.group(1)} s "
               "(scripts/author-times measures them again)")
if message:
    print(message)
PY
)
  [ -z "$problem" ] || fail "$problem"
}

# autoplay_level MODE LEVEL FILE [FRAMES] [VEHICLE] [SEED]: SEED picks the kids' car.
autoplay_level() {
  local mode=$1 level=$2 file=$3 vehicle=${5:-0}
  local data="$scratch/$file-$vehicle" coins
  mkdir -p "$data"
  "$skyramp" --headless --scene 2 --data-dir "$data" --log-file "$data/log.txt" \
    --seed "${6:-$level}" --set Mode=$mode --set LevelNo=$level --set CurrentVehicle=$vehicle \
    --set "Mode${mode}LevelsUnlocked=$level" --autoplay --frames "${4:-4200}" > /dev/null 2>&1 ||
    fail "$file: the run exited with $?"
  grep -q "level complete" "$data/log.txt" || fail "$file: not completed: $(grep -h 'GameManager' "$data/log.txt")"
  grep -q "Time Over" "$data/log.txt" && fail "$file: timed out"
  # A clean run: the line the level sets is drivable without falling off or turning over.
  grep -q "Autopilot: vehicle put back\|Autopilot: vehicle upset" "$data/log.txt" &&
    fail "$file: not a clean run: $(grep -h 'Autopilot' "$data/log.txt" | tr '\n' ' ')"
  # The career's last level (19) has no next one to unlock.
  local unlocked=$((level + 1))
  [ "$mode" = 0 ] && [ "$level" = 19 ] && unlocked=19
  [ "$(pref "$data" "Mode${mode}LevelsUnlocked")" = "$unlocked" ] ||
    fail "$file: Mode${mode}LevelsUnlocked is $(pref "$data" "Mode${mode}LevelsUnlocked")"
  coins=$(expected_coins "$levels/$file.json")
  [ "$(pref "$data" Coins)" = "$coins" ] || fail "$file: Coins $(pref "$data" Coins), expected $coins"
  grep -q '"name":"LevelComplete","params":{"LevelNo":'"$level"',"Coins":[0-9]*,"Vehicle Index":[0-9]*,"Current Mode":'"$mode"'}' \
    "$data/analytics.jsonl" || fail "$file: no LevelComplete event: $(cat "$data/analytics.jsonl" | tail -2)"
  # The author drove the starting car, and in kids levels the car the level's own seed draws.
  [ "$vehicle" = 0 ] && [ "${6:-$level}" = "$level" ] &&
    check_author_time "$data/log.txt" "$levels/$file.json" "$file"
  local driven
  driven=$(grep -o '"Vehicle Index":[0-9]*' "$data/analytics.jsonl" | head -1 | cut -d: -f2)
  echo "$file, vehicle $driven: $(grep -h 'Autopilot: level won' "$data/log.txt"), coins $coins"
}
