# The race: from a fresh data directory the autopilot wins race 0 on the starting vehicle (first
# place, the reward paid once, the next race level unlocked and chosen), a run without input
# loses it (nothing paid, "LevelNo" kept), and the autopilot wins every race level on a
# mid-priced vehicle, one line per level with its time and the best opponent's. The sanitizer
# build plays race 0 only: the sweep would take minutes there.
source "$(dirname "$0")/common.bash"
levels="${SKYRAMP_SOURCE_DIR:-$(dirname "$0")/../..}/assets/levels"
sanitized=false
grep -q "SKYRAMP_SANITIZE:BOOL=ON" "$(dirname "$skyramp")/CMakeCache.txt" 2>/dev/null && sanitized=true

# race NAME LEVEL VEHICLE [--autoplay]: one race from a fresh data directory into $scratch/NAME.
race() {
  local data="$scratch/$1"
  mkdir -p "$data"
  "$skyramp" --headless --scene 3 --data-dir "$data" --log-file "$data/log.txt" \
    --set Mode=3 --set LevelNo="$2" --set Mode3LevelsUnlocked="$2" --set CurrentVehicle="$3" \
    ${4:-} --frames 12000 > /dev/null 2>&1 || fail "$1: the run exited with $?"
  grep -q "GameWinController: " "$data/log.txt" || fail "$1: no result panel"
}

reward() { python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['reward'])" "$1"; }

race won 0 0 --autoplay
grep -q "GameWinController: YOU WIN !" "$scratch/won/log.txt" ||
  fail "race 0 not won: $(grep -h FinishedLineMP "$scratch/won/log.txt" | tr '\n' ' ')"
[ "$(pref "$scratch/won" Coins)" = "$(reward "$levels/race_00.json")" ] ||
  fail "race 0 paid $(pref "$scratch/won" Coins)"
[ "$(pref "$scratch/won" Mode3LevelsUnlocked)" = 1 ] || fail "race 0 did not unlock race 1"
[ "$(pref "$scratch/won" LevelNo)" = 1 ] || fail "race 0 did not choose race 1"

race idle 0 0
grep -q "GameWinController: TRY AGAIN!" "$scratch/idle/log.txt" || fail "an idle race was not lost"
[ -z "$(pref "$scratch/idle" Coins)" ] || [ "$(pref "$scratch/idle" Coins)" = 0 ] ||
  fail "a lost race paid $(pref "$scratch/idle" Coins)"
[ "$(pref "$scratch/idle" LevelNo)" = 0 ] || fail "a lost race changed LevelNo"

$sanitized && { echo "sanitizer build: the sweep over every race level is skipped"; exit 0; }
for level in $(seq 0 9); do
  name=$(printf 'race_%02d' "$level")
  race "$name" "$level" 14 --autoplay
  crossed=$(grep -h "FinishedLineMP: Player crossed" "$scratch/$name/log.txt" || true)
  grep -q "GameWinController: YOU WIN !" "$scratch/$name/log.txt" ||
    fail "$name not won: $(grep -h FinishedLineMP "$scratch/$name/log.txt" | tr '\n' ' ')"
  echo "$name: ${crossed#*FinishedLineMP: }"
done
