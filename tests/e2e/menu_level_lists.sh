# The level lists slide to the furthest open level once the tutorial is over, so that it can be
# clicked where it stands: for open levels in each scroll band of the career and kids lists, the
# highlighted card is clicked after the slide and starts that level.
source "$(dirname "$0")/common.bash"
settings "$scratch/settings.json" 'sdk.ads.interstitial.fill="never"' 'sdk.ads.appOpen.fill="never"'
# mode | the list's way in | button prefix | highest open level
while read -r mode way prefix open; do
  name="$prefix$open"
  cat >"$scratch/$name.txt" <<TXT
waitfor scene 1 30
click PlayButton
$(tr "/-" "\n " <<<"$way")
wait 5
expect active ${prefix}Level$((open + 1))Current true
click ${prefix}Level$((open + 1))
waitfor scene 2 20
expect pref LevelNo $open
TXT
  "$skyramp" --headless --data-dir "$scratch/$name" --settings "$scratch/settings.json" \
    --set PRIVACYPOLICEY=1 --set Tutorial=1 --set "Mode${mode}LevelsUnlocked=$open" \
    --script "$scratch/$name.txt" --log-file "$scratch/$name.log" 2>"$scratch/$name.err" ||
    fail "$name: $(grep '^script' "$scratch/$name.err" || tail -n 3 "$scratch/$name.err")"
done <<'CASES'
0 click-ModeCareer/click-ContinueButton Career 2
0 click-ModeCareer/click-ContinueButton Career 5
0 click-ModeCareer/click-ContinueButton Career 10
0 click-ModeCareer/click-ContinueButton Career 13
0 click-ModeCareer/click-ContinueButton Career 18
2 click-ModeKids Kids 4
2 click-ModeKids Kids 8
CASES
exit 0
