# Recorded runs replay exactly: autopilot runs of career levels 0 and 13 and a keyboard run with
# two respawns, each played back with --replay, end with the same line (level, vehicle, finish
# step) and every sampled pose within 1 mm. A replay pays, unlocks and records nothing; a damaged
# recording is refused in one line.
source "$(dirname "$0")/common.bash"

cat > "$scratch/finish.txt" <<'STEPS'
waitfor log "Run finished" 120
quit
STEPS
cat > "$scratch/keys.txt" <<'STEPS'
waitfor active GameplayPanel 20
press UpArrow
wait 2.5
press RightArrow
wait 0.3
release RightArrow
wait 1
tap Backspace
waitfor log "Respawn: back to" 5
wait 1.5
tap Space
release UpArrow
press DownArrow
wait 0.7
release DownArrow
press UpArrow
wait 3
tap Backspace
waitfor log "Respawn: back to" 5
wait 2
quit
STEPS

# record NAME LEVEL SCRIPT [ARGS...]: a headless run of career LEVEL in $scratch/NAME.
record() {
  local name=$1 level=$2 script=$3; shift 3
  "$skyramp" --headless --scene 2 --data-dir "$scratch/$name" --log-file "$scratch/$name.log" \
    --set Mode=0 --set LevelNo="$level" --set CurrentVehicle=0 --seed 9 --script "$script" \
    "$@" >/dev/null 2>"$scratch/$name.err" || fail "recording $name: $(tail -n 2 "$scratch/$name.err")"
}
# replay NAME: plays $scratch/NAME's last run back and compares its end with the recording's.
replay() {
  local name=$1 data=$scratch/$1
  local coins before after
  coins=$(pref "$data" Coins)
  before=$(pref "$data" Mode0LevelsUnlocked)
  cp "$data/replays/last.run" "$scratch/$name.run"
  "$skyramp" --headless --data-dir "$data" --log-file "$scratch/$name-replay.log" \
    --replay "$scratch/$name.run" >/dev/null 2>&1 || fail "replaying $name"
  local recorded replayed
  recorded=$(grep -E "^Run (finished|ended):" "$scratch/$name.log")
  replayed=$(grep -E "^Run (finished|ended):" "$scratch/$name-replay.log")
  [ -n "$recorded" ] || fail "$name: no end line in the recording's log"
  [ "$recorded" = "$replayed" ] || fail "$name: recorded '$recorded', replayed '$replayed'"
  grep -q "^Replay: matches the recording" "$scratch/$name-replay.log" ||
    fail "$name: $(grep '^Replay:' "$scratch/$name-replay.log")"
  [ "$(pref "$data" Coins)" = "$coins" ] || fail "$name: the replay paid coins"
  after=$(pref "$data" Mode0LevelsUnlocked)
  [ "$after" = "$before" ] || fail "$name: the replay unlocked a level ($before, then $after)"
  grep -q "^PersonalBest:" "$scratch/$name-replay.log" && fail "$name: the replay recorded a best"
  echo "$name: $replayed"
}

record career0 0 "$scratch/finish.txt" --autoplay
replay career0
record career13 13 "$scratch/finish.txt" --autoplay
replay career13
record keys 0 "$scratch/keys.txt"
[ "$(grep -c "Respawn: back to" "$scratch/keys.log")" = 2 ] || fail "keys: expected 2 respawns"
replay keys
[ "$(grep -c "Respawn: back to" "$scratch/keys-replay.log")" = 2 ] ||
  fail "keys: the replay did not respawn twice"

# A damaged recording: one line, exit 2, nothing played.
cp "$scratch/career0/replays/last.run" "$scratch/damaged.run"
printf '\x01' | dd of="$scratch/damaged.run" bs=1 seek=60 conv=notrunc 2>/dev/null
set +e
"$skyramp" --headless --data-dir "$scratch/career0" --replay "$scratch/damaged.run" \
  >"$scratch/damaged.out" 2>&1
code=$?
set -e
[ "$code" = 2 ] || fail "a damaged recording gave exit code $code"
[ "$(grep -c . "$scratch/damaged.out")" = 1 ] &&
  grep -q "^skyramp: --replay .*damaged.run: record checksum mismatch" "$scratch/damaged.out" ||
  fail "not one line for the damaged recording: $(cat "$scratch/damaged.out")"
echo "a damaged recording is refused: $(cat "$scratch/damaged.out")"

# A run of a level file edited since: refused the same way.
cp -r "${SKYRAMP_SOURCE_DIR:-$(dirname "$0")/../..}/assets" "$scratch/assets"
sed -i 's/"reward": [0-9]*/"reward": 1/' "$scratch/assets/levels/career_00.json"
set +e
SKYRAMP_ASSETS="$scratch/assets" "$skyramp" --headless --data-dir "$scratch/career0" \
  --replay "$scratch/career0.run" >"$scratch/edited.out" 2>&1
code=$?
set -e
[ "$code" = 2 ] && grep -q "recorded on another version of career_00.json" "$scratch/edited.out" ||
  fail "a run of an edited level: exit $code, $(cat "$scratch/edited.out")"

# A replay drives with the recorded upgrades, not the garage's: the same run said to have been
# driven fully upgraded is driven so (and so no longer follows its poses).
python3 - "$scratch/career0.run" "$scratch/upgraded.run" <<'PY'
import struct, sys, zlib
data = bytearray(open(sys.argv[1], "rb").read())
payload = data[16:]
at = 0
def skip_string():
    global at
    at += 4 + struct.unpack_from("<I", payload, at)[0]
skip_string(); skip_string()        # kind, level file
at += 4 * 4                         # hash, mode, level, vehicle
count = struct.unpack_from("<I", payload, at)[0]
struct.pack_into("<%di" % count, payload, at + 4, *([20] * count))
data[16:] = payload
struct.pack_into("<I", data, 12, zlib.crc32(bytes(payload)))
open(sys.argv[2], "wb").write(data)
PY
"$skyramp" --headless --data-dir "$scratch/career0" --log-file "$scratch/upgraded.log" \
  --replay "$scratch/upgraded.run" >/dev/null 2>&1 || fail "replaying the upgraded run"
grep -q "^Replay: driving with the recorded upgrades" "$scratch/upgraded.log" ||
  fail "the recorded upgrades were not applied"
grep -q "^Replay: apart from the recording" "$scratch/upgraded.log" ||
  fail "a fully upgraded car drove the stock car's run to the millimetre"

# The level-complete panel's REPLAY: the run just finished plays back in the level and the
# level list opens after it; SKIP leaves a replay at once. Neither pays anything.
cat > "$scratch/button.txt" <<'STEPS'
waitfor log "level complete, coins" 60
waitfor active ReplayButton 10
click ReplayButton
waitfor active ReplaySkipButton 10
waitfor log "Run finished" 60
waitfor log "Replay: matches the recording" 5
waitfor scene 1 10
STEPS
record button 0 "$scratch/button.txt" --autoplay
[ "$(grep -c "^Run finished: level career_00.json" "$scratch/button.log")" = 2 ] ||
  fail "REPLAY: $(grep '^Run ' "$scratch/button.log")"
# The balance the level left is the balance after its replay too.
paid=$(sed -n 's/^GameManager: level complete, coins \([0-9]*\)/\1/p' "$scratch/button.log")
[ "$(pref "$scratch/button" Coins)" = "$paid" ] || fail "REPLAY paid coins (after the level: $paid)"
cat > "$scratch/skipping.txt" <<'STEPS'
waitfor log "level complete, coins" 60
waitfor active ReplayButton 10
click ReplayButton
waitfor active ReplaySkipButton 10
click ReplaySkipButton
waitfor scene 1 10
STEPS
record skipping 0 "$scratch/skipping.txt" --autoplay
[ "$(grep -c "^Run finished" "$scratch/skipping.log")" = 1 ] || fail "SKIP: the replay played on"
echo "REPLAY plays the run back and opens the level list; SKIP leaves it"

# Escape pauses a replay; after Resume it plays on exactly as recorded.
cat > "$scratch/pause.txt" <<'STEPS'
waitfor active GameplayPanel 20
wait 1
tap Escape
wait 0.5
expect active PausePanel true
wait 2
click ResumeButton
waitfor log "Run finished" 60
waitfor log "Replay: matches the recording" 5
STEPS
"$skyramp" --headless --data-dir "$scratch/career0" --replay "$scratch/career0.run" \
  --script "$scratch/pause.txt" >/dev/null 2>"$scratch/pause.err" ||
  fail "a paused replay: $(grep '^script' "$scratch/pause.err" || tail -n 2 "$scratch/pause.err")"
