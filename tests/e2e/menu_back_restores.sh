# Leaving the paint, vinyl, rims and stance panels with Back puts the model back as it was: the
# colour, the sticker tint, the rim and the body height. The model's state is read through the
# record: after the previews and Backs, the same plain takes as on an untouched garage (paint
# kept by video, design 0, stance bought unmoved) must record the same values; taking the
# previews instead records different ones, so the previews really changed the model.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/menu_common.bash"
menu_settings


opening='waitfor scene 1 30
waitfor log "PardoAdsManager --> Callback: RewardedVideoAvailabilityChangedEvent() available:True" 30
click PlayButton
click ModeCareer
click CustomizeButton
frames 5'
# $1, $2, $3: what runs after opening the paint, vinyl and stance panels, before their takes.
takes() {
  cat <<TXT
click OpenPaint
frames 5
$1
click PaintWatchVideo
wait 8
expect active BodyPaintPanel false
click OpenVinyls
frames 5
$2
click VinylSelect
expect active VinylPanel false
click OpenStance
frames 5
$3
click StanceBuy
click StanceConfirmYes
expect active StancePanel false
expect pref Coins 0
TXT
}

# Untouched: the values the garage starts from.
{ echo "$opening"; takes "" "" ""; } >"$scratch/plain.txt"
run plain --set Coins=400

# Every preview undone with Back, then the same takes.
{
  echo "$opening"
  cat <<TXT
click OpenPaint
frames 5
drag PaintPicker -200 -160 0.3
frames 5
click PaintBack
expect active CustomizationPanel true
click OpenVinyls
frames 5
click VinylNext
click VinylNext
drag VinylPicker 150 -120 0.3
frames 5
click VinylBack
click OpenRims
frames 5
click RimNext
click RimNext
click RimNext
click RimBack
expect active RimsPanel false
click OpenStance
frames 5
drag StanceSlider 120 0 0.3
frames 5
click StanceBack
expect pref Coins 400
TXT
  takes "" "" ""
} >"$scratch/undone.txt"
run undone --set Coins=400

# The previews taken.
{
  echo "$opening"
  takes "drag PaintPicker -200 -160 0.3
frames 5" "drag VinylPicker 150 -120 0.3
frames 5" "drag StanceSlider 120 0 0.3
frames 5"
} >"$scratch/taken.txt"
run taken --set Coins=400

python3 - "$scratch" <<'PY' || fail "Back did not put the model back"
import struct, sys
def record(name):
    p = open(f"{sys.argv[1]}/{name}/vehicle1Data", "rb").read()[16:]
    o = 4 + struct.unpack_from("<I", p, 0)[0]
    rim = struct.unpack_from("<i", p, o)[0]
    body = struct.unpack_from("<3f", p, o + 4)
    vinyl = struct.unpack_from("<2i", p, o + 52)
    tint = struct.unpack_from("<3f", p, o + 60)
    y = struct.unpack_from("<f", p, o + 72 + 1 + 12)[0]
    return dict(rim=rim, body=body, vinyl=vinyl, tint=tint, y=y)
def close(a, b):
    return all(abs(x - y) < 1e-4 for x, y in zip(a, b)) if isinstance(a, tuple) else abs(a - b) < 1e-4
plain, undone, taken = record("plain"), record("undone"), record("taken")
assert plain["rim"] == undone["rim"] == 0, f"rim {undone['rim']}"
assert plain["vinyl"] == undone["vinyl"] == (2, 0), f"vinyl {undone['vinyl']}"
for key, what in (("body", "colour"), ("tint", "sticker tint"), ("y", "height")):
    assert close(plain[key], undone[key]), f"{what} after Back {undone[key]}, untouched {plain[key]}"
    assert not close(plain[key], taken[key]), f"the {what} preview changed nothing ({taken[key]})"
PY
exit 0
