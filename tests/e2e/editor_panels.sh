# The editor's panels by script: a shipped level opens as a copy, a segment's length is typed
# (by mouse, then by keys alone), undo and redo walk it back and forth, the save writes only that change, the next start reopens
# the file, an item placed and dragged in the view is one undo step, a world-placed item of the
# free map drags over the ground, and a damaged level file opens with one line naming it.
source "$(dirname "$0")/common.bash"
levels="$(cd "${SKYRAMP_SOURCE_DIR:-$(dirname "$0")/../..}" && pwd)/assets/levels"
cd "$scratch"

cat >edit.txt <<'SCRIPT'
click "Open career_03.json"
waitfor log "Editor: opened career_03.json"
click "Segment 4"
click "Value length"
tap Alpha5
tap Alpha2
tap Return
expect text "Value length" "52"
# From the keyboard alone (the Return above showed where the focus is): Return presses the
# focused value, and the Return that takes the new one does not start another.
tap Return
tap Alpha3
tap Alpha0
tap Return
expect text "Value length" "30"
click UndoButton
expect text "Value length" "52"
click RedoButton
expect text "Value length" "30"
click SaveButton
waitfor log "Editor: saved career_03.json"
SCRIPT
"$skyramp" --headless --scene editor --data-dir d --script edit.txt 2>log ||
  fail "editing failed: $(grep '^script' log || tail -n 3 log)"
python3 - "$levels/career_03.json" d/levels/career_03.json <<'PY' || fail "the save is not the one change"
import json, sys
shipped, saved = (json.load(open(p)) for p in sys.argv[1:])
assert saved["segments"][4]["length"] == 30, saved["segments"][4]
saved["segments"][4]["length"] = shipped["segments"][4]["length"]
# The writer leaves out what equals the loader's default.
plain = lambda items: [{k: v for k, v in i.items() if (k, v) not in (("height", 0), ("offset", 0))}
                       for i in items]
assert saved["segments"] == shipped["segments"]
assert plain(saved["items"]) == plain(shipped["items"])
PY

printf 'expect text LevelName "career_03.json"\n' >again.txt
"$skyramp" --headless --scene editor --data-dir d --script again.txt 2>log ||
  fail "the last file was not reopened: $(grep '^script' log || tail -n 3 log)"

# The new ring lands mid-segment, in the view's centre; a drag to the right moves it right of the
# road where the pointer lets go, one undo takes the whole drag back and the next the ring away.
cat >place.txt <<'SCRIPT'
click "Segment 2"
click ItemsTab
click PlaceItem
click "Place Ring1"
expect text "Value at" "160"
expect text "Value offset" "0"
drag ViewArea 120 0 0.5
expect text "Value offset" "8.2"
click UndoButton
expect text "Value at" "160"
expect text "Value offset" "0"
click UndoButton
expect active "Item 10" false
SCRIPT
"$skyramp" --headless --scene editor --data-dir d --script place.txt 2>log ||
  fail "placing an item failed: $(grep '^script' log || tail -n 3 log)"

# On the free map a car offer stands in the world: dragged, it moves over the ground.
sqlite3 d/prefs.sqlite3 "update prefs set value='$levels/free_20.json' where key='editor.file'"
{
  echo 'click ItemsTab'
  for _ in $(seq 18); do echo 'tap PageDown'; done  # item 17, the first car offer
  echo 'tap F'
  echo 'expect text "Value x" "30"'
  echo 'drag ViewArea 100 40 0.5'
  echo 'expect text "Value x" "7.7"'
  echo 'expect text "Value z" "26.1"'
} >world.txt
"$skyramp" --headless --scene editor --data-dir d --script world.txt 2>log ||
  fail "dragging a car offer failed: $(grep '^script' log || tail -n 3 log)"

printf '{"segments": [{"type": "straight", "length": 40}' >d/levels/broken.json
cat >broken.txt <<'SCRIPT'
click OpenButton
click "Open broken.json"
waitfor log "Editor: broken.json"
expect active OpenPanel true
SCRIPT
"$skyramp" --headless --scene editor --data-dir d --script broken.txt 2>log ||
  fail "the damaged file was not refused cleanly: $(grep '^script' log || tail -n 3 log)"
[ "$(grep -c 'Editor: broken.json' log)" = 1 ] || fail "not one line for the damaged file"
