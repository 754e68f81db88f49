# The gallery draws in a window: a 1280 x 720 picture that is not one colour, with the colour
# swatch and the counter button in their colours. Headless, the same run exits 0 without a
# display and never starts SDL video.
source "$(dirname "$0")/common.bash"
pngcheck="$(dirname "$skyramp")/skyramp_pngcheck"
[ -x "$pngcheck" ] || fail "skyramp_pngcheck is not built beside $skyramp"
command -v xvfb-run >/dev/null || fail "xvfb-run is missing (scripts/install-deps installs it)"
cd "$scratch"

xvfb-run -a -s "-screen 0 1280x720x24" "$skyramp" --scene gallery --frames 120 \
  --data-dir "$scratch/d" --screenshot shot.png 2>"$scratch/log" ||
  fail "windowed run failed: $(tail -n 3 "$scratch/log")"
[ -s shot.png ] || fail "no screenshot written"
# ColorSwatch (gold, in the right panel) and the left edge of CounterButton (blue).
"$pngcheck" shot.png --size 1280x720 --min-colours 500 \
  --pixel 1080,348,ffc229,6 --pixel 52,297,299efa,6 || fail "screenshot does not show the gallery"

# No display, and an SDL video driver that cannot exist: a headless run must not care.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=no-such-driver \
  "$skyramp" --headless --scene gallery --frames 120 --data-dir "$scratch/d" \
  --screenshot headless.png --log-level debug 2>"$scratch/hlog" ||
  fail "headless run failed: $(tail -n 3 "$scratch/hlog")"
[ ! -e headless.png ] || fail "a headless run wrote a picture"
[ "$(grep -c "nothing rendered" "$scratch/hlog")" = 1 ] || fail "expected one 'nothing rendered' line"
! grep -q "^Window:" "$scratch/hlog" || fail "the headless run opened a window"
