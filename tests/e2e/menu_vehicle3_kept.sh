# Vehicle 3 of the garage row (the first monster truck, record "vehicle3Data") bought and
# customized by clicking, then the game started again on the same data: the award it earned is
# claimed, and the store, the record and the garage still hold the purchase, the two engine
# levels, the paint and monster rim 1; scene 2 builds and drives the vehicle from its record.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/menu_common.bash"
here="$(cd "$(dirname "$0")" && pwd)"
menu_settings

run() {
  local name=$1; shift
  "$skyramp" --headless --data-dir "$scratch/d" --settings "$scratch/settings.json" \
    --log-file "$scratch/$name.log" "$@" 2>"$scratch/$name.err" ||
    fail "run $name failed: $(grep '^script' "$scratch/$name.err" || tail -n 3 "$scratch/$name.err")"
}

# Vehicle 3 (3800), engine levels 2 and 3 (150 + 300), rim 1 (600).
run first --set PRIVACYPOLICEY=1 --set Tutorial=1 --set Mode0LevelsUnlocked=1 --set Coins=5000 \
  --script "$here/menu_vehicle3_kept_1.txt"
[ "$(pref "$scratch/d" Coins)" = 150 ] || fail "Coins is $(pref "$scratch/d" Coins), not 5000 - 4850"
[ -s "$scratch/d/vehicle3Data" ] || fail "no record vehicle3Data"
[ ! -e "$scratch/d/vehicle2Data" ] || fail "the customization went to vehicle 2's record"

run second --autoplay --script "$here/menu_vehicle3_kept_2.txt"
! grep -E "no record vehicle3Data|Ignoring vehicle record" "$scratch/second.log" ||
  fail "the second start did not read the record"
[ "$(pref "$scratch/d" Vehicle2)" = 1 ] || fail "vehicle 3 is locked again"
[ "$(pref "$scratch/d" Vehiclevehicle3DataRims1)" = 1 ] || fail "rim 1 is no longer owned"

python3 - "$scratch/d/vehicle3Data" <<'PY' || fail "the record of vehicle 3 does not hold the purchases"
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:4] == b"SKYR", "not a record"
p = data[16:]
n = struct.unpack_from("<I", p, 0)[0]
assert p[4:4 + n] == b"vehicle3Data", p[4:4 + n]
rim = struct.unpack_from("<i", p, 4 + n)[0]
body = struct.unpack_from("<3f", p, 8 + n)
levels = struct.unpack_from("<6i", p, len(p) - 24)
assert rim == 1, f"rim {rim}"
assert levels == (3, 1, 1, 1, 1, 1), f"levels {levels}"
assert max(body) < 0.2, f"body colour {body} is not the dark paint"
PY
exit 0
