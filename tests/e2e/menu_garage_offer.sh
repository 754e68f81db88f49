# The vehicle offer at the garage's fifth opening, by clicking: four plain openings count up
# "watchadcount", the fifth offers the first locked vehicle of the ladder (2, 4, 6, 9, 12, ...)
# with the browsing arrows hidden (browsing away would make the video unlock another vehicle),
# and "No thanks" goes back to browsing from vehicle 1; with the first four ladder vehicles open
# the offer moves on to vehicle 12; with the whole ladder open the fifth opening is a plain one.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/menu_common.bash"
menu_settings


{
  echo "waitfor scene 1 30"
  for visit in 1 2 3 4; do
    cat <<TXT
click PlayButton
click ModeCareer
expect active VehicleOfferPanel false
expect pref watchadcount $visit
expect text VehicleNameText "#1  SPARROW"
click GarageBack
expect active MainPanel true
TXT
  done
  cat <<'TXT'
click PlayButton
click ModeCareer
expect active VehicleOfferPanel true
expect pref watchadcount 0
expect text VehicleNameText "#3  GRIZZLY"
expect active ContinueButton false
expect active NextButton false
expect active PreviousButton false
click OfferDecline
frames 30
expect active VehicleOfferPanel false
expect text VehicleNameText "#1  SPARROW"
expect active ContinueButton true
expect active NextButton true
TXT
} >"$scratch/visits.txt"
run visits
[ -z "$(pref "$scratch/visits" Vehicle2)" ] || fail "declining the offer opened vehicle 3"

cat >"$scratch/later.txt" <<'TXT'
waitfor scene 1 30
click PlayButton
click ModeCareer
expect active VehicleOfferPanel true
expect text VehicleNameText "#13  BIG RIG"
TXT
run later --set watchadcount=4 --set Vehicle2=1 --set Vehicle4=1 --set Vehicle6=1 --set Vehicle9=1

cat >"$scratch/all.txt" <<'TXT'
waitfor scene 1 30
click PlayButton
click ModeCareer
expect active VehicleOfferPanel false
expect pref watchadcount 0
expect text VehicleNameText "#1  SPARROW"
expect active ContinueButton true
TXT
ladder=()
for v in 2 4 6 9 12 15 18 21; do ladder+=(--set "Vehicle$v=1"); done
run all --set watchadcount=4 "${ladder[@]}"
exit 0
