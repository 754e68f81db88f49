# The lane-car scene by name: the player's police car drives on the keyboard, the on-screen
# nitro button burns a charge once the car is fast enough, and the light bar switches on.
source "$(dirname "$0")/common.bash"
cat >"$scratch/lanes.txt" <<'STEPS'
waitfor log "LanesScene:" 20
expect text NitroText "3"
click NitroButton
expect text NitroText "3"
press W
wait 4
click NitroButton
expect text NitroText "2"
click LightsButton
release W
STEPS
"$skyramp" --headless --scene lanes --data-dir "$scratch/d" --platform desktop \
  --script "$scratch/lanes.txt" 2>"$scratch/log" ||
  fail "lanes script failed: $(grep '^script' "$scratch/log" || tail -n 3 "$scratch/log")"
echo "the lane car drove, burnt a nitro charge and switched its light bar on"
