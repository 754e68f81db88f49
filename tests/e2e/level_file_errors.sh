# A broken or inconsistent level file stops a direct start of its level with exit 2 and one line
# naming the file and the problem; nothing of the level is built.
source "$(dirname "$0")/common.bash"
source_dir="${SKYRAMP_SOURCE_DIR:-$(dirname "$0")/../..}"
cp -r "$source_dir/assets" "$scratch/assets"

expect_refused() {
  local what=$1 expected=$2
  mkdir -p "$scratch/data-$what"
  set +e
  SKYRAMP_ASSETS="$scratch/assets" "$skyramp" --headless --scene 2 --data-dir "$scratch/data-$what" \
    --set Mode=0 --set LevelNo=0 --frames 10 > "$scratch/out" 2> "$scratch/err"
  local code=$?
  set -e
  [ "$code" = 2 ] || fail "$what: exit $code, expected 2"
  [ "$(wc -l < "$scratch/err")" = 1 ] || fail "$what: not one line: $(cat "$scratch/err")"
  grep -q "career_00.json: .*$expected" "$scratch/err" || fail "$what: $(cat "$scratch/err")"
}

printf '{ "time": 40, ' > "$scratch/assets/levels/career_00.json"
expect_refused truncated "not valid JSON"
python3 - "$source_dir/assets/levels/career_00.json" "$scratch/assets/levels/career_00.json" <<'PY'
import json, sys
level = json.load(open(sys.argv[1]))
level["items"].append({"tag": "Ring1", "at": 5000})
json.dump(level, open(sys.argv[2], "w"))
PY
expect_refused ring-beyond-end "is beyond the track"
# An item may carry only the extras its kind allows, of their types; and only known tags.
with_item() {
  python3 - "$source_dir/assets/levels/career_00.json" "$scratch/assets/levels/career_00.json" \
    "$1" <<'PY'
import json, sys
level = json.load(open(sys.argv[1]))
level["items"].append(json.loads(sys.argv[3]))
json.dump(level, open(sys.argv[2], "w"))
PY
}
with_item '{"tag": "Hardle", "at": 100, "hieght": 2}'
expect_refused extra-typo 'item 11 "hieght" is no key or extra of "Hardle"'
with_item '{"tag": "Hardle", "at": 100, "size": "big"}'
expect_refused extra-type 'item 11 "size" is not three numbers'
with_item '{"tag": "Checkpoint", "at": 100}'
expect_refused unknown-tag 'item 11 has unknown tag "Checkpoint"'
printf '{"time": 1e400}' > "$scratch/assets/levels/career_00.json"
expect_refused number-overflow "number overflow"
rm "$scratch/assets/levels/career_00.json"
mkfifo "$scratch/assets/levels/career_00.json"
expect_refused fifo "is not a regular file (a FIFO)"
rm "$scratch/assets/levels/career_00.json"
ln -s /dev/zero "$scratch/assets/levels/career_00.json"
expect_refused dev-zero "is not a regular file (a device)"
echo "broken level files refused"
