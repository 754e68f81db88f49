# The daily reward at the edges of its 24 hours and of its stored state, one start each: a day
# claimed 23 hours ago stays shut, 24 hours and a second opens the next day, a claim stamped in
# the future (the clock was set back) stays shut and counts its day from now, a stored day
# outside 1-7 starts again at day 1, and the double offered in a later visit, before any claim,
# pays nothing.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/menu_common.bash"
menu_settings
cat >"$scratch/claim.txt" <<'TXT'
waitfor scene 1 30
click DailyRewardButton
expect active DailyRewardPanel true
click DailyClaim
frames 5
TXT
cat >"$scratch/double.txt" <<'TXT'
waitfor scene 1 30
waitfor log "PardoAdsManager --> Callback: RewardedVideoAvailabilityChangedEvent() available:True" 30
click DailyRewardButton
click DailyDouble
wait 8
expect active DailyRewardPanel false
TXT

now=$(date +%s)
# name | script | stored day | last claim | day afterwards | coins afterwards
while IFS='|' read -r name script day last want_day want_coins; do
  "$skyramp" --headless --data-dir "$scratch/$name" --settings "$scratch/settings.json" \
    --set PRIVACYPOLICEY=1 --set Tutorial=1 --set DailyRewardDay="$day" \
    --set DailyRewardLastClaim="$last" --script "$scratch/$script.txt" \
    --log-file "$scratch/$name.log" 2>"$scratch/$name.err" ||
    fail "$name: $(grep '^script' "$scratch/$name.err" || tail -n 3 "$scratch/$name.err")"
  got_day=$(pref "$scratch/$name" DailyRewardDay)
  got_coins=$(pref "$scratch/$name" Coins)
  [ "$got_day" = "$want_day" ] || fail "$name: day $got_day, expected $want_day"
  [ "${got_coins:-0}" = "$want_coins" ] || fail "$name: $got_coins coins, expected $want_coins"
  claims=$(grep -c '^Daily reward: day' "$scratch/$name.log" || true)
  if [ "$want_day" = "$day" ]; then
    [ "$claims" = 0 ] || fail "$name: a day was claimed"
  else
    [ "$claims" = 1 ] || fail "$name: $claims claims"
  fi
done <<CASES
shut|claim|3|$((now - 23 * 3600))|3|0
open|claim|3|$((now - 24 * 3600 - 1))|4|20000
future|claim|5|$((now + 3 * 24 * 3600))|5|0
day_six|claim|5|$((now - 25 * 3600))|6|0
bad_day|claim|9|$((now - 25 * 3600))|1|5000
negative_day|claim|-4|$((now - 25 * 3600))|1|5000
later_visit|double|1|$((now - 3600))|1|0
CASES
[ "$(pref "$scratch/day_six" Vehicle15)" = 1 ] || fail "day_six: day 6 did not unlock vehicle 15"
anchored=$(pref "$scratch/future" DailyRewardLastClaim)
[ "$anchored" -ge "$now" ] && [ "$anchored" -le "$(date +%s)" ] ||
  fail "future: the last claim $anchored was not moved to now"
exit 0
