# The menu's race list starts race level K in scene 3, and after a won race the result panel's
# Next goes on as the race result left it: race 3 won with race 3 the highest open, Next starts
# race 4; race 8 won opens the last race, whose unlocked value sends Next back to the menu.
# Choosing the race mode reports "Muliplayer Mode".
source "$(dirname "$0")/common.bash"
settings "$scratch/settings.json" 'sdk.ads.interstitial.fill="never"' 'sdk.ads.appOpen.fill="never"'
# highest open race level | where Next leads, as a script step
while read -r open next; do
  name="race$open"
  cat >"$scratch/$name.txt" <<TXT
waitfor scene 1 30
click PlayButton
click ModeRace
click ContinueButton
wait 5
click RaceLevel$((open + 1))
waitfor scene 3 20
expect pref LevelNo $open
waitfor log "Level race_0$open.json" 10
waitfor active RaceResultPanel 200
expect text WinText "YOU WIN !"
expect pref LevelNo $((open + 1))
expect pref Mode3LevelsUnlocked $((open + 1))
click NextButton
$next
TXT
  "$skyramp" --headless --data-dir "$scratch/$name" --settings "$scratch/settings.json" \
    --set PRIVACYPOLICEY=1 --set Tutorial=1 --set "Mode3LevelsUnlocked=$open" --autoplay \
    --script "$scratch/$name.txt" --log-file "$scratch/$name.log" 2>"$scratch/$name.err" ||
    fail "$name: $(grep '^script' "$scratch/$name.err" || tail -n 3 "$scratch/$name.err")"
  grep -q '"name":"Muliplayer Mode"' "$scratch/$name/analytics.jsonl" ||
    fail "$name: choosing the race sent no Muliplayer Mode event"
done <<'CASES'
3 waitfor log "Level race_04.json" 30
8 waitfor scene 1 30
CASES
exit 0
