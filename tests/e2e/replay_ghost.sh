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

printf 'not a run' > "$data/replays/career_00-car.best.run"
start damaged --frames 30
[ "$(grep -c "career_00-car.best.run" "$scratch/damaged.log")" = 1 ] ||
  fail "expected one line for the damaged best: $(grep best.run "$scratch/damaged.log")"
grep -q "^Ghost:" "$scratch/damaged.log" && fail "a ghost from a damaged best"
grep -q "^Level career_00.json" "$scratch/damaged.log" || fail "the level did not build"
echo "ghost shown, hidden by the setting, back with it; a damaged best: one line, no ghost"
