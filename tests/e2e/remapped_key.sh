# A key remapped on the controls panel drives the car at the next start and the key it
# replaced no longer does: held for 4 s, the old key leaves the car short of a save point 30 m
# ahead, the new one takes it past. A damaged bindings file is one line and the default keys.
source "$(dirname "$0")/level_common.bash"
level_file '{"time": 60, "reward": 300, "origin": [0, 60, 0],
 "segments": [{"type": "straight", "length": 300}],
 "items": [{"tag": "Reset1", "at": 30}, {"tag": "FinishLine", "at": 290}]}'
cat > "$scratch/remap.txt" <<'STEPS'
waitfor scene 1 30
click SettingsButton
click ControlsOpen
click Bind_accelerate_key1
tap I
expect text Bind_accelerate_key1 I
expect text Bind_accelerate_key2 W
click ControlsBack
quit
STEPS
SKYRAMP_ASSETS="$scratch/assets" "$skyramp" --headless --scene 1 --data-dir "$scratch/remap" \
  --settings "$scratch/settings.json" --set PRIVACYPOLICEY=1 --script "$scratch/remap.txt" \
  >/dev/null 2>"$scratch/menu.err" || fail "menu run: $(tail -n 3 "$scratch/menu.err")"

# hold KEY [STEP]: a level run that holds KEY for 4 s once the controls show, then STEP.
hold() {
  printf 'waitfor active GameplayPanel 20\npress %s\nwait 4\nrelease %s\n%s\nquit\n' \
    "$1" "$1" "${2:-}" > "$scratch/hold.txt"
  run_level remap "$scratch/hold.txt"
}
hold UpArrow
grep -q "Save point passed" "$scratch/remap.log" && fail "the replaced key still drives"
grep -q "Bindings file" "$scratch/remap.log" &&
  fail "the file was refused: $(grep 'Bindings file' "$scratch/remap.log")"
hold I 'waitfor log "Save point passed" 1'

printf '{"version": 1, "actions": {"accel' > "$scratch/remap/bindings.json"
hold UpArrow 'waitfor log "Save point passed" 1'
lines=$(grep -c "Bindings file" "$scratch/remap.log")
[ "$lines" = 1 ] || fail "expected one line for the damaged file, got $lines"
echo "the key remapped on the panel drove after a restart, the old one did not;" \
  "$(grep -o 'Bindings file.*' "$scratch/remap.log")"
