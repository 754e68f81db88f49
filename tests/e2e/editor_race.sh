# The editor's Open list scrolls by the wheel to the largest career level and to the last race;
# the race's form edits an opponent's grid place and the title is typed on (undo takes each
# back, redo again), the save writes only those changes, and an opponent put off the road is
# listed as the loader's problem.
source "$(dirname "$0")/common.bash"
levels="$(cd "${SKYRAMP_SOURCE_DIR:-$(dirname "$0")/../..}" && pwd)/assets/levels"
cd "$scratch"

cat >race.txt <<'SCRIPT'
scroll ShippedLevels -15
click "Open career_19.json"
waitfor log "Editor: opened career_19.json"
expect text LevelName "career_19.json"
click OpenButton
scroll ShippedLevels -60
click "Open race_09.json"
waitfor log "Editor: opened race_09.json"
expect text RaceOpponent "Opponent 1 of 4 (next)"
click RaceOpponent
click RaceOpponent
expect text "Value opponent at" "8"
click "Value opponent at"
tap Alpha2
tap Alpha4
tap Return
expect text "Value opponent at" "24"
click UndoButton
expect text "Value opponent at" "8"
click RedoButton
expect text "Value opponent at" "24"
click LevelTitle
type " of Nine"
tap Backspace
tap Return
expect text LevelTitle "grand tour of Nin"
click UndoButton
expect text LevelTitle "grand tour"
click RedoButton
click SaveButton
waitfor log "Editor: saved race_09.json"
click "Value opponent offset"
tap Alpha1
tap Alpha5
tap Return
expect text "Problem 0" "opponent 2 starts or drives off the road"
SCRIPT
"$skyramp" --headless --scene editor --data-dir d --script race.txt 2>log ||
  fail "editing the race failed: $(grep '^script' log || tail -n 3 log)"
python3 - "$levels/race_09.json" d/levels/race_09.json <<'PY' || fail "the save is not the one change"
import json, sys
shipped, saved = (json.load(open(p)) for p in sys.argv[1:])
assert saved["race"]["opponents"][2]["at"] == 24, saved["race"]["opponents"]
assert saved["title"] == "grand tour of Nin", saved["title"]
saved["race"]["opponents"][2]["at"] = shipped["race"]["opponents"][2]["at"]
# The writer leaves out what equals the loader's default.
saved["race"].setdefault("camera", {"height": 2.25, "distance": 5.5})
saved["race"]["chasers"] = [{"offset": 0, "delay": 10, "speed": 55, **c}
                            for c in saved["race"].get("chasers", [])]
assert saved["race"] == shipped["race"], (saved["race"], shipped["race"])
PY
