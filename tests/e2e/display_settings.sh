# Display choices made on the settings panel survive the next start; --windowed overrides the
# stored fullscreen for one run and leaves it stored; a stored value out of range is one line.
source "$(dirname "$0")/common.bash"
settings "$scratch/settings.json" 'sdk.ads.interstitial.fill="never"' 'sdk.ads.appOpen.fill="never"'
menu() {
  local name=$1; shift
  "$skyramp" --headless --scene 1 --data-dir "$scratch/d" --settings "$scratch/settings.json" \
    --set PRIVACYPOLICEY=1 --log-file "$scratch/$name.log" --script "$scratch/$name.txt" "$@" \
    >/dev/null 2>"$scratch/$name.err" || fail "run $name: $(tail -n 3 "$scratch/$name.err")"
}
cat >"$scratch/choose.txt" <<'TXT'
waitfor scene 1 30
click SettingsButton
expect active DisplayWindowedLit true
expect text ResolutionScale "100 %"
expect text FrameCap 60
click DisplayFullscreen
click ResolutionScaleDown
click ResolutionScaleDown
click VSyncOff
click FrameCapUp
expect text FrameCap 120
expect pref Fullscreen 1
expect pref ResolutionScale 80
expect pref VSync 0
expect pref FrameCap 120
quit
TXT
cat >"$scratch/again.txt" <<'TXT'
waitfor scene 1 30
click SettingsButton
expect active DisplayFullscreenLit true
expect text ResolutionScale "80 %"
expect active VSyncOffLit true
expect text FrameCap 120
quit
TXT
cat >"$scratch/windowed.txt" <<'TXT'
waitfor scene 1 30
click SettingsButton
expect active DisplayWindowedLit true
expect pref Fullscreen 1
quit
TXT
menu choose
menu again
menu windowed --windowed
cp "$scratch/again.txt" "$scratch/bad.txt"
sed -i 's/^expect text ResolutionScale "80 %"$/expect text ResolutionScale "100 %"/' "$scratch/bad.txt"
menu bad --set ResolutionScale=7
grep -q "Stored ResolutionScale 7 is not 50-100; left out" "$scratch/bad.log" ||
  fail "no line for the bad scale: $(grep -i scale "$scratch/bad.log" || true)"
echo "display choices kept over a restart; --windowed for one run; a bad stored scale left out"
