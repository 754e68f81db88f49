# The editor's Autopilot drives the open level in the gameplay scene and comes back with the
# run's time, which Times turns into the level's author time and a time limit 1.5 times it (the
# loader's 30 s at least); Escape during a drive of one's own comes back too.
source "$(dirname "$0")/common.bash"
cd "$scratch"

cat >autopilot.txt <<'SCRIPT'
click "Open career_00.json"
waitfor log "Editor: opened career_00.json"
click AutopilotButton
waitfor log "Editor: driving career_00.json with the autopilot"
waitfor log "Editor: run of career_00.json finished in" 120
click TimesButton
click SaveButton
waitfor log "Editor: saved career_00.json"
SCRIPT
"$skyramp" --headless --no-ads --scene editor --data-dir d --script autopilot.txt 2>log ||
  fail "the autopilot's drive failed: $(grep '^script' log || tail -n 3 log)"
seconds=$(sed -n 's/.*Editor: run of career_00.json finished in \([0-9.]*\) s.*/\1/p' log)
python3 - d/levels/career_00.json "$seconds" <<'PY' || fail "the times are not the run's"
import json, sys
level, seconds = json.load(open(sys.argv[1])), float(sys.argv[2])
assert abs(level["authorTime"] - seconds) < 0.01, (level["authorTime"], seconds)
assert abs(level["time"] - max(30.0, 1.5 * seconds)) < 0.05, level["time"]
PY

cat >escape.txt <<'SCRIPT'
click DriveButton
waitfor log "Editor: driving career_00.json"
waitfor log "Level career_00.json:"
tap Escape
waitfor log "Editor: run of career_00.json ended after"
expect text LevelName "career_00.json"
SCRIPT
"$skyramp" --headless --no-ads --scene editor --data-dir d --script escape.txt 2>log ||
  fail "Escape did not come back to the editor: $(grep '^script' log || tail -n 3 log)"
