# Focus changes while a full-screen ad covers the game: the game stays paused behind the ad and
# resumes once when the ad has gone and the window has its focus.
source "$(dirname "$0")/common.bash"
here="$(cd "$(dirname "$0")" && pwd)"

run() {
  local name=$1 script=$2; shift 2
  settings "$scratch/$name.json" 'sdk.network.reachability="lan"' "$@"
  "$skyramp" --headless --data-dir "$scratch/$name" --settings "$scratch/$name.json" \
    --set Coins=1000 --set PRIVACYPOLICEY=1 --script "$script" --log-file "$scratch/$name.log" 2>"$scratch/$name.err" ||
    fail "run $name failed: $(grep '^script' "$scratch/$name.err" || tail -n 3 "$scratch/$name.err")"
}
count() { grep -cxF -- "$2" "$scratch/$1.log" || true; }

# A rewarded video of the store (no other ad fills): paid once, the store still open.
run rewarded "$here/focus_rewarded.txt" 'sdk.ads.interstitial.fill="never"' \
  'sdk.ads.appOpen.fill="never"'
[ "$(count rewarded "reward is given")" = 1 ] || fail "the reward was not paid exactly once"
[ "$(pref "$scratch/rewarded" Video2Count)" = 1 ] || fail "Video2Count is not 1"

# The interstitial: the start-up app-open ad is the only one shown.
run interstitial "$here/focus_interstitial.txt"
grep -qF "PardoAdsManager --> Callback: InterstitialAdClosedEvent()" "$scratch/interstitial.log" ||
  fail "the interstitial did not play"
[ "$(count interstitial "Displayedappopenad")" = 1 ] || fail "an app-open ad showed with the interstitial"
exit 0
