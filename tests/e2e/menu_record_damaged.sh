# A damaged vehicle record on disk: the garage and scene 2 each say so in one line and use the
# vehicle's own look; what was bought stays owned, so the rim is taken again for free and a
# sound record replaces the damaged one.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/menu_common.bash"
settings "$scratch/settings.json" 'sdk.ads.interstitial.fill="never"' 'sdk.ads.appOpen.fill="never"'
data_dir="$scratch/d"  # every run continues the same player
rim() {
  python3 - "$scratch/d/vehicle1Data" <<'PY'
import struct, sys
p = open(sys.argv[1], "rb").read()[16:]
print(struct.unpack_from("<i", p, 4 + struct.unpack_from("<I", p, 0)[0])[0])
PY
}

cat >"$scratch/buy.txt" <<'TXT'
waitfor scene 1 30
click PlayButton
click ModeCareer
click CustomizeButton
click OpenRims
click RimNext
click RimBuy
click RimConfirmYes
expect pref Vehiclevehicle1DataRims1 1
TXT
run buy --set Coins=600
[ "$(rim)" = 1 ] || fail "rim 1 was not recorded"
python3 - "$scratch/d/vehicle1Data" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
data[30] ^= 0xFF
open(sys.argv[1], "wb").write(data)
PY

cat >"$scratch/damaged.txt" <<'TXT'
waitfor scene 1 30
click PlayButton
click ModeCareer
click ContinueButton
click CareerLevel1
waitfor scene 2 20
frames 30
TXT
run damaged
[ "$(grep -c 'vehicle1Data: record checksum mismatch' "$scratch/damaged.log")" = 2 ] ||
  fail "expected one line for the garage and one for scene 2"

cat >"$scratch/again.txt" <<'TXT'
waitfor scene 1 30
click PlayButton
click ModeCareer
click CustomizeButton
click OpenRims
expect active RimApplied true
click RimNext
expect active RimSelect true
click RimSelect
expect active RimsPanel false
expect pref Coins 0
TXT
run again
[ "$(rim)" = 1 ] || fail "the retaken rim was not recorded"

cat >"$scratch/sound.txt" <<'TXT'
waitfor scene 1 30
click PlayButton
click ModeCareer
frames 5
TXT
run sound
! grep -q "vehicle1Data" "$scratch/sound.log" || fail "the new record was not read cleanly"
exit 0
