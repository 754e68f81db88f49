# The best run comes back as a ghost on the next start of its level; the settings' Ghosts OFF
# keeps it away (and ON brings it back); a damaged best gives one line and the level plays
# without a ghost.
source "$(dirname "$0")/common.bash"
settings "$scratch/settings.json" 'sdk.ads.interstitial.fill="never"' 'sdk.ads.appOpen.fill="never"'
data=$scratch/data

cat > "$scratch/finish.txt" <<'STEPS'
waitfor log "Run finished" 60
quit
STEPS
# start NAME [ARGS...]: a short headless start of career level 0.
start() {
  local name=$1; shift
  "$skyramp" --headless --scene 2 --data-dir "$data" --settings "$scratch/settings.json" \
    --log-file "$scratch/$name.log" --set Mode=0 --set LevelNo=0 --set CurrentVehicle=0 \
    "$@" >/dev/null 2>"$scratch/$name.err" || fail "$name: $(tail -n 2 "$scratch/$name.err")"
}
start best --autoplay --script "$scratch/finish.txt"
[ -f "$data/replays/career_00-car.best.run" ] || fail "no best run stored"
start ghost --frames 30
grep -q "^Ghost: the best run of career_00.json" "$scratch/ghost.log" || fail "no ghost"

# choose LABEL: the settings' Ghosts choice, clicked in the menu.
choose() {
  cat > "$scratch/$1.txt" <<STEPS
waitfor scene 1 30
click SettingsButton
click Ghosts$1
expect active Ghosts${1}Lit true
click SettingsClose
STEPS
  "$skyramp" --headless --data-dir "$data" --settings "$scratch/settings.json" \
    --set PRIVACYPOLICEY=1 --script "$scratch/$1.txt" >/dev/null 2>"$scratch/$1.err" ||
    fail "menu: $(grep '^script' "$scratch/$1.err" || tail -n 2 "$scratch/$1.err")"
}
choose Off
[ "$(pref "$data" GhostsOff)" = 1 ] || fail "Ghosts OFF was not stored"
start off --frames 30
grep -q "^Ghost:" "$scratch/off.log" && fail "a ghost with ghosts off"
choose On
start on --frames 30
grep -q "^Ghost: the best run" "$scratch/on.log" || fail "no ghost with ghosts on again"

# A copy of the level in the player's levels folder (saved under the same file name, as the
# editor saves one) is recorded under its own name: its runs leave the shipped level's best and
# ghost alone, and --replay plays it back from that folder.
mkdir -p "$data/levels"
cp "$(dirname "$0")/../../assets/levels/career_00.json" "$data/levels/career_00.json"
printf '\n' >> "$data/levels/career_00.json"
cp "$data/replays/career_00-car.best.run" "$scratch/shipped.best.run"
"$skyramp" --headless --play-file "$data/levels/career_00.json" --autoplay --data-dir "$data" \
  --settings "$scratch/settings.json" --set CurrentVehicle=0 --script "$scratch/finish.txt" \
  --log-file "$scratch/copy.log" >/dev/null 2>"$scratch/copy.err" ||
  fail "copy: $(tail -n 2 "$scratch/copy.err")"
[ -f "$data/replays/my-career_00-car.best.run" ] || fail "the copy's best run is not its own"
cmp -s "$data/replays/career_00-car.best.run" "$scratch/shipped.best.run" ||
  fail "the copy's run replaced the shipped level's best"
finished=$(grep "^Run finished: level my-career_00.json" "$scratch/copy.log") ||
  fail "the copy's run is not named as the player's level"
"$skyramp" --headless --replay "$data/replays/last.run" --data-dir "$data" \
  --settings "$scratch/settings.json" --log-file "$scratch/copy-replay.log" --frames 20000 \
  >/dev/null 2>"$scratch/copy-replay.err" || fail "copy replay: $(tail -n 2 "$scratch/copy-replay.err")"
[ "$(grep "^Run finished" "$scratch/copy-replay.log")" = "$finished" ] ||
  fail "the copy's replay ended otherwise: $(grep "^Run finished" "$scratch/copy-replay.log")"

printf 'not a run' > "$data/replays/career_00-car.best.run"
start damaged --frames 30
[ "$(grep -c "career_00-car.best.run" "$scratch/damaged.log")" = 1 ] ||
  fail "expected one line for the damaged best: $(grep best.run "$scratch/damaged.log")"
grep -q "^Ghost:" "$scratch/damaged.log" && fail "a ghost from a damaged best"
grep -q "^Level career_00.json" "$scratch/damaged.log" || fail "the level did not build"
echo "ghost shown, hidden by the setting, back with it; a player's copy keeps its own runs and replays; a damaged best: one line, no ghost"
