# The steering layout chosen in the menu's settings: WHEEL is stored and ticked, ticked again at
# the next start, and the level then shows the steering wheel instead of the arrows; ARROWS
# brings the arrows back.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/menu_common.bash"
menu_settings
data_dir="$scratch/d"  # both runs are the same player
cat >"$scratch/choose.txt" <<'TXT'
waitfor scene 1 30
click SettingsButton
expect active ControlArrowsLit true
click ControlWheel
expect pref carcontrol 1
expect active ControlWheelLit true
expect active ControlArrowsLit false
click SettingsClose
TXT
cat >"$scratch/again.txt" <<'TXT'
waitfor scene 1 30
click SettingsButton
expect active ControlWheelLit true
click SettingsClose
click PlayButton
click ModeCareer
click ContinueButton
click CareerLevel1
waitfor active GameplayPanel 40
expect active SteeringWheel true
expect active LeftButton false
TXT
cat >"$scratch/back.txt" <<'TXT'
waitfor scene 1 30
click SettingsButton
click ControlArrows
expect pref carcontrol 0
expect active ControlArrowsLit true
TXT
run choose
run again
run back
exit 0
