# The daily reward over eight days: one claim a day, days 1 to 7 in turn and then day 1 again,
# each day's prize, the double by video on the coin days, and a second claim on the same day
# refused. A day passes by moving the stored claim time back 24 hours between starts.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/menu_common.bash"
menu_settings
d="$scratch/d"

# Coins a claim pays, and what its double adds, per day 1-8.
claim=(0 5000 0 10000 20000 40000 0 100000 5000)
double=(0 5000 0 10000 20000 40000 0 0 5000)
total=0
for day in 1 2 3 4 5 6 7 8; do
  total=$((total + claim[day] + double[day]))
  cat >"$scratch/day$day.txt" <<TXT
waitfor scene 1 30
waitfor log "PardoAdsManager --> Callback: RewardedVideoAvailabilityChangedEvent() available:True" 30
click DailyRewardButton
expect active DailyRewardPanel true
click DailyClaim
waitfor log "Daily reward: day $(( (day - 1) % 7 + 1 )) claimed" 5
click DailyDouble
wait 8
expect active DailyRewardPanel false
click DailyRewardButton
click DailyClaim
frames 5
expect pref Coins $total
TXT
  "$skyramp" --headless --data-dir "$d" --settings "$scratch/settings.json" --set PRIVACYPOLICEY=1 \
    --script "$scratch/day$day.txt" --log-file "$scratch/day$day.log" 2>"$scratch/day$day.err" ||
    fail "day $day: $(grep '^script' "$scratch/day$day.err" || tail -n 3 "$scratch/day$day.err")"
  [ "$(grep -c '^Daily reward: day' "$scratch/day$day.log")" = 1 ] || fail "day $day was claimed twice"
  [ "$(pref "$d" DailyRewardDay)" = $(( (day - 1) % 7 + 1 )) ] || fail "day $day stored wrongly"
  sqlite3 "$d/prefs.sqlite3" \
    "update prefs set value = value - 86400 where key = 'DailyRewardLastClaim'"
done
for v in 3 15 17 18; do
  [ "$(pref "$d" Vehicle$v)" = 1 ] || fail "vehicle $v was not unlocked"
done
exit 0
