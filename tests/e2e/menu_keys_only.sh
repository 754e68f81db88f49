# The menu to a level with the keyboard only: Return on the focused PLAY, Tab and the arrows
# through the mode panel, Escape backs out of the garage, and Return on the focused level card
# starts it. No pointer is used.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/menu_common.bash"
menu_settings

cat >"$scratch/keys.txt" <<'TXT'
waitfor scene 1 30
frames 2
tap Return
waitfor active ModePanel
frames 2
tap Tab
frames 2
tap LeftArrow
frames 2
tap Return
waitfor active VehicleSelectionPanel
expect pref Mode 0
frames 2
tap Escape
waitfor active MainPanel
expect active VehicleSelectionPanel false
frames 2
tap Return
waitfor active ModePanel
frames 2
tap Return
waitfor active VehicleSelectionPanel
frames 2
tap Return
waitfor active levelSelection
frames 2
tap Return
waitfor scene 2 20
expect pref LevelNo 0
TXT
run keys
exit 0
