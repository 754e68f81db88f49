# The mode panel's four ways by clicking, and the ways back: kids skips the garage, its Next
# drives on to the next kids level and after the last one returns to the mode panel; race goes
# through the garage to its own list; free ride goes from the garage's Continue straight into
# scene 2; each list's Back goes where it came from.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/menu_common.bash"
menu_settings


cat >"$scratch/kids.txt" <<'TXT'
waitfor scene 1 30
click PlayButton
click ModeKids
expect pref Mode 2
expect active KidsLevelSelection true
expect active VehicleSelectionPanel false
click KidsBack
expect active ModePanel true
expect active KidsLevelSelection false
click ModeKids
click KidsLevel1
waitfor scene 2 20
expect pref LevelNo 0
waitfor active NextButton 120
click NextButton
waitfor log "Level kids_01.json" 20
expect pref LevelNo 1
expect pref Mode2LevelsUnlocked 1
TXT
run kids --autoplay
grep -q "GameManager: level complete" "$scratch/kids.log" || fail "kids level 0 was not completed"

cat >"$scratch/kids_last.txt" <<'TXT'
waitfor scene 1 30
click PlayButton
click ModeKids
wait 4
drag KidsScroll -600 0 0.3
frames 10
drag KidsScroll -600 0 0.3
frames 30
click KidsLevel10
waitfor scene 2 20
expect pref LevelNo 9
waitfor active NextButton 240
click NextButton
waitfor scene 1 20
frames 10
expect active ModePanel true
expect active MainPanel false
expect active KidsLevelSelection false
TXT
run kids_last --autoplay --set Mode2LevelsUnlocked=9

cat >"$scratch/race_free.txt" <<'TXT'
waitfor scene 1 30
click PlayButton
click ModeRace
expect pref Mode 3
expect active VehicleSelectionPanel true
click ContinueButton
expect active Multiplayer true
expect active levelSelection false
click RaceBack
expect active VehicleSelectionPanel true
expect active Multiplayer false
click GarageBack
expect active MainPanel true
click PlayButton
click ModeFree
expect pref Mode 1
click NextButton
click BuyButton
expect pref Vehicle1 1
click ContinueButton
expect pref CurrentVehicle 1
waitfor scene 2 20
frames 30
TXT
run race_free --set Coins=3500
exit 0
