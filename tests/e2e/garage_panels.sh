# The garage's offers by clicking: the achievements badge and its claims; the fifth opening of
# the garage offering vehicle 3 for a video; the rims and vinyl panels' coin and video paths;
# leaving the panels with Back keeps the record as it was.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/menu_common.bash"
menu_settings
video='waitfor log "PardoAdsManager --> Callback: RewardedVideoAvailabilityChangedEvent() available:True" 30'


cat >"$scratch/awards.txt" <<TXT
waitfor scene 1 30
expect active AchievementsBadge true
click AchievementsButton
expect active AchievementsPanel true
expect active ClaimAchievement0 false
click ClaimAchievement2
expect pref Coins 1500
expect active AchievementsBadge true
click ClaimAchievement4
expect pref Coins 3500
expect active AchievementsBadge false
expect active AchievementClaimed2 true
expect pref Achievement2Claimed 1
expect pref Achievement2Available 0
TXT
run awards --set Achievement2Available=1 --set Achievement4Available=1

cat >"$scratch/offer.txt" <<TXT
waitfor scene 1 30
$video
click PlayButton
click ModeCareer
expect active VehicleOfferPanel true
expect text VehicleNameText "#3  GRIZZLY"
click WatchVideoUnlock
wait 8
expect pref Vehicle2 1
expect pref watchadcount 0
expect active OfferContinue true
click OfferContinue
expect active ContinueButton true
TXT
run offer --set watchadcount=4
[ "$(pref "$scratch/offer" Achievement2Available)" = 1 ] || fail "vehicle 3 by video did not earn the achievement"

cat >"$scratch/paths.txt" <<TXT
waitfor scene 1 30
$video
click PlayButton
click ModeCareer
click CustomizeButton
click OpenRims
click RimNext
click RimBuy
click RimConfirmYes
expect pref Vehiclevehicle1DataRims1 1
expect pref Coins 600
click OpenRims
click RimNext
click RimWatchVideo
wait 8
expect pref Vehiclevehicle1DataRims2 1
expect active RimsPanel false
click OpenVinyls
click VinylNext
click VinylNext
click VinylWatchVideo
wait 8
expect pref Vehiclevehicle1DataVinyl2 1
click OpenVinyls
click VinylNext
click VinylNext
click VinylNext
click VinylBuy
click VinylConfirmYes
expect pref Vehiclevehicle1DataVinyl3 1
expect pref Coins 100
click OpenVinyls
click VinylNext
click VinylBuy
click VinylConfirmYes
expect active NotEnoughCashPanel true
click NotEnoughCashClose
click VinylBack
click OpenRims
click RimNext
click RimNext
click RimBack
click OpenStance
drag StanceSlider 120 0 0.3
click StanceBack
click OpenPaint
drag PaintPicker -100 -80 0.3
click PaintBack
expect pref Coins 100
TXT
run paths --set Coins=1200
python3 - "$scratch/paths/vehicle1Data" <<'PY' || fail "the record does not hold what was taken"
import struct, sys
p = open(sys.argv[1], "rb").read()[16:]
n = struct.unpack_from("<I", p, 0)[0]
o = 4 + n
rim = struct.unpack_from("<i", p, o)[0]
vinyl_type, vinyl = struct.unpack_from("<2i", p, o + 4 + 48)
y = struct.unpack_from("<f", p, o + 4 + 48 + 8 + 12 + 1 + 12)[0]
assert rim == 2, f"rim {rim}: Back kept a preview"
assert (vinyl_type, vinyl) == (2, 3), f"vinyl {vinyl_type} {vinyl}"
assert abs(y) < 0.5, f"stance {y}"
PY
exit 0
