# A new player's loop by clicking, across two starts of the game: the first completes level 0
# with the autopilot, buys and customizes vehicle 2 and starts level 1 with it; the second finds
# the purchase, the upgrades, the paint and the rim still there, in the store and the record.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/menu_common.bash"
here="$(cd "$(dirname "$0")" && pwd)"

# Only rewarded videos fill, so no interstitial or app-open ad covers the menus.
menu_settings

run() {
  local name=$1; shift
  "$skyramp" --headless --data-dir "$scratch/d" --settings "$scratch/settings.json" \
    --log-file "$scratch/$name.log" "$@" 2>"$scratch/$name.err" ||
    fail "run $name failed: $(grep '^script' "$scratch/$name.err" || tail -n 3 "$scratch/$name.err")"
}

run first --autoplay --set Coins=6000 --script "$here/menu_new_player_1.txt"
[ "$(pref "$scratch/d" Tutorial)" = 1 ] || fail "the first level did not end the tutorial"
[ "$(pref "$scratch/d" Vehicle1)" = 1 ] || fail "vehicle 2 is not open"
[ "$(pref "$scratch/d" CurrentVehicle)" = 1 ] || fail "level 1 was not started with vehicle 2"
[ "$(pref "$scratch/d" VehiclevehicleDataRims1)" = "" ] || fail "a rim key without a record name"
[ "$(pref "$scratch/d" Vehiclevehicle2DataRims1)" = 1 ] || fail "rim 1 is not owned by vehicle 2"
# Vehicle 2 (3500), two engine levels (150 + 300) and rim 1 (600) from what level 0 left.
earned=$(sed -n 's/^GameManager: level complete, coins \([0-9]*\)$/\1/p' "$scratch/first.log" | head -n 1)
[ -n "$earned" ] || fail "level 0 was not completed"
coins=$(pref "$scratch/d" Coins)
[ "$coins" -le $((6000 + earned - 4550)) ] || fail "Coins is $coins after spending 4550 of $((6000 + earned))"

run second --script "$here/menu_new_player_2.txt"
grep -q "VehicleInfo: no record vehicle2Data" "$scratch/second.log" && fail "the record was not found"

# The record: header, name, rim, colours ..., the six upgrade levels at the end.
python3 - "$scratch/d/vehicle2Data" <<'PY' || fail "the record of vehicle 2 does not hold the purchases"
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:4] == b"SKYR", "not a record"
p = data[16:]
n = struct.unpack_from("<I", p, 0)[0]
name = p[4:4 + n].decode()
o = 4 + n
rim = struct.unpack_from("<i", p, o)[0]
body = struct.unpack_from("<3f", p, o + 4)
engine = struct.unpack_from("<6i", p, len(p) - 24)[0]
assert name == "vehicle2Data", name
assert rim == 1, f"rim {rim}"
assert engine == 3, f"engine {engine}"
assert max(body) < 0.2, f"body colour {body} is not the dark paint"
PY
exit 0
