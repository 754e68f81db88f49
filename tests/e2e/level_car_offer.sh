# A free-mode car offer (the map needs three; the other two stand off the road): driving into
# the parked "PlayerCar27" shows the offer, the granted video swaps vehicle 26 in where the
# driven car stood at the grant (the distance left along the track is unchanged) and the offer
# closes; the swap is reported with the new vehicle's number.
source "$(dirname "$0")/level_common.bash"
cat > "$scratch/assets/levels/free_20.json" <<'JSON'
{"time": 360, "reward": 0, "origin": [0, 0.3, -220], "rails": false, "ground": 320,
 "startRecord": {"type": 1, "delay": 0},
 "segments": [{"type": "straight", "length": 300}],
 "items": [{"tag": "NewCar", "name": "PlayerCar27", "at": 40},
           {"tag": "NewCar", "name": "Truck28", "at": 150, "offset": 40},
           {"tag": "NewCar", "name": "PlayerCar4", "at": 200, "offset": -40},
           {"tag": "EndPoint", "at": 290}]}
JSON
cat > "$scratch/offer.txt" <<'STEPS'
waitfor log "RewardedVideoAvailabilityChangedEvent() available:True" 20
waitfor active NewCarPanel 40
click WatchVideoNewCarButton
expect text DistanceText "AT_CLICK"
waitfor log "RewardedVideoAdRewardedEvent()" 20
frames 2
expect active NewCarPanel false
expect text DistanceText "AT_GRANT"
STEPS
# probe N: the distance shown after the first N steps, from a run that stops there. The car
# rolls on while the video loads, so the swap is compared with where the car stood at the grant.
probe() {
  grep -v '^expect' "$scratch/offer.txt" | head -n "$1" >"$scratch/probe.txt"
  echo 'expect text DistanceText "?"' >>"$scratch/probe.txt"
  rm -rf "$scratch/probe"
  SKYRAMP_ASSETS="$scratch/assets" "$skyramp" --headless --scene 2 --data-dir "$scratch/probe" \
    --settings "$scratch/settings.json" --set Mode=1 --autoplay --script "$scratch/probe.txt" \
    >/dev/null 2>"$scratch/probe.err" || true
  grep -o 'the text is "[^"]*"' "$scratch/probe.err" | cut -d'"' -f2 || true
}
at_click=$(probe 3)
at_grant=$(probe 4)
[ -n "$at_click" ] && [ -n "$at_grant" ] ||
  fail "no distance shown at the offer: $(cat "$scratch/probe.err")"
sed -i "s/\"AT_CLICK\"/\"$at_click\"/; s/\"AT_GRANT\"/\"$at_grant\"/" "$scratch/offer.txt"
SKYRAMP_ASSETS="$scratch/assets" "$skyramp" --headless --scene 2 --data-dir "$scratch/offer" \
  --settings "$scratch/settings.json" --log-file "$scratch/offer.log" --set Mode=1 --autoplay \
  --script "$scratch/offer.txt" >/dev/null 2>"$scratch/offer.err" ||
  fail "offer run: $(grep '^script' "$scratch/offer.err" || tail -n 3 "$scratch/offer.err")"
grep -q '"name":"Rewarded Ad Vehicle Number26"' "$scratch/offer/analytics.jsonl" ||
  fail "the swap to vehicle 26 was not reported"
[ "$(pref "$scratch/offer" WatchVideoADToNewCar)" = 0 ] || fail "the offer flag stayed set"
echo "took the offered car in place ($at_grant left before and after the swap)"
