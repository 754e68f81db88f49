# The edition without ads: a session through the menu, the garage and three career levels with
# --no-ads shows and loads no ad of any kind and pays the same coins as the ad-driven game does
# when its player takes no video.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/menu_common.bash"
here="$(cd "$(dirname "$0")" && pwd)"
cp "$here/no_ads_session.txt" "$scratch/session.txt"

menu_settings  # with ads, no full-screen ad may cover the menu for the comparison run
data_dir=$scratch/with-ads run session --autoplay
mv "$scratch/session.log" "$scratch/with-ads.log"
data_dir=$scratch/without-ads run session --autoplay --no-ads

grep -q "PardoAdsManager --> " "$scratch/with-ads.log" || fail "the comparison run loaded no ad"
ad_lines=$(grep -E "PardoAdsManager|VelmorAdsManager|LOADING THE AD|appopenad|ad impression" \
  "$scratch/session.log" || true)
[ -z "$ad_lines" ] || fail "ads without ads: $ad_lines"
[ "$(grep -c '^GameManager: level complete' "$scratch/session.log")" = 3 ] ||
  fail "three levels were not completed"
with=$(pref "$scratch/with-ads" Coins)
without=$(pref "$scratch/without-ads" Coins)
[ -n "$without" ] && [ "$without" -gt 0 ] || fail "no coins were paid"
[ "$with" = "$without" ] || fail "Coins $without without ads, $with with them"
[ "$(pref "$scratch/without-ads" Mode0LevelsUnlocked)" = 3 ] || fail "levels 1-3 were not unlocked"
