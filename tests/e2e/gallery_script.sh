# A script clicks gallery widgets by name and checks what changed, headless and in a window; a
# failing expectation exits 1 with one line naming it; a malformed script exits 2.
source "$(dirname "$0")/common.bash"
here="$(cd "$(dirname "$0")" && pwd)"
cd "$scratch"

"$skyramp" --headless --scene gallery --data-dir "$scratch/d" --script "$here/gallery_click.txt" \
  2>"$scratch/log" || fail "headless script failed: $(grep '^script' "$scratch/log" || tail -n 3 "$scratch/log")"
grep -q "Gallery: click 3" "$scratch/log" || fail "the counter was not clicked three times"

if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x720x24" "$skyramp" --scene gallery --data-dir "$scratch/d" \
    --script "$here/gallery_click.txt" 2>"$scratch/wlog" ||
    fail "windowed script failed: $(grep '^script' "$scratch/wlog" || tail -n 3 "$scratch/wlog")"
  [ -s after_clicks.png ] || fail "the script's screenshot was not written"
fi

cat >"$scratch/wrong.txt" <<'SCRIPT'
click CounterButton
expect text CounterText "Clicks: 5"
click CounterButton
SCRIPT
set +e
"$skyramp" --headless --scene gallery --data-dir "$scratch/d" --script "$scratch/wrong.txt" \
  2>"$scratch/err"
code=$?
set -e
[ "$code" = 1 ] || fail "a failed expectation exited $code, not 1"
[ "$(grep -c '^script ' "$scratch/err")" = 1 ] || fail "expected one failure line: $(cat "$scratch/err")"
grep -q "wrong.txt:2: expect text CounterText \"Clicks: 5\": the text is \"Clicks: 1\"" \
  "$scratch/err" || fail "the failure line does not name the expectation: $(cat "$scratch/err")"

printf 'click CounterButton\nclik CounterButton\n' >"$scratch/bad.txt"
set +e
"$skyramp" --headless --scene gallery --data-dir "$scratch/d" --script "$scratch/bad.txt" \
  >/dev/null 2>"$scratch/err"
code=$?
set -e
[ "$code" = 2 ] || fail "a malformed script exited $code, not 2"
[ "$(wc -l <"$scratch/err")" = 1 ] || fail "more than one line for a malformed script: $(cat "$scratch/err")"
grep -q "bad.txt:2: unknown step 'clik'" "$scratch/err" || fail "no file:line: $(cat "$scratch/err")"
