# The store panel's offer 2, clicked five times: with videos each one plays out and the fifth
# pays 4000 coins; without fill nothing is granted and each click logs the missing video; offline
# nothing is requested and the manager logs nothing for the clicks. The player has accepted the
# privacy notice, so the menu opens on its main panel.
source "$(dirname "$0")/common.bash"
here="$(cd "$(dirname "$0")" && pwd)"
no_video="PardoAdsManager --> showRewardedVideoAdVelmor() no rewarded available"

# Interstitials and app-open ads never fill, so no other full-screen ad covers the store while
# the script clicks.
store_settings() {
  local out=$1; shift
  settings "$out" 'sdk.ads.interstitial.fill="never"' 'sdk.ads.appOpen.fill="never"' "$@"
}

run() {
  local name=$1 script=$2
  "$skyramp" --headless --data-dir "$scratch/$name" --settings "$scratch/$name.json" \
    --set Coins=1000 --set PRIVACYPOLICEY=1 --script "$script" --log-file "$scratch/$name.log" 2>"$scratch/$name.err" ||
    fail "run $name failed: $(grep '^script' "$scratch/$name.err" || tail -n 3 "$scratch/$name.err")"
}
manager_lines() { grep -E '^(PardoAdsManager|VelmorAdsManager) --> ' "$scratch/$1.log" || true; }

# Videos fill: five watched videos pay the offer once and restart its count.
store_settings "$scratch/fill.json" 'sdk.network.reachability="lan"'
run fill "$here/store_offers.txt"
[ "$(pref "$scratch/fill" Coins)" = 5000 ] || fail "Coins is $(pref "$scratch/fill" Coins), not 5000"
[ "$(pref "$scratch/fill" Video2Count)" = 0 ] || fail "Video2Count did not return to 0"
rewarded=$(grep -c "PardoAdsManager --> Callback: RewardedVideoAdRewardedEvent() placement: " \
  "$scratch/fill.log" || true)
[ "$rewarded" = 5 ] || fail "$rewarded rewarded callbacks, not 5"
[ "$(grep -cxF "reward is given" "$scratch/fill.log")" = 5 ] || fail "not five grants"
grep -qF "$no_video" "$scratch/fill.log" && fail "a click found no video although videos fill"

# No rewarded fill: nothing is granted, each click says so once.
store_settings "$scratch/nofill.json" 'sdk.network.reachability="lan"' 'sdk.ads.rewarded.fill="never"'
sed '/available:True/d' "$here/store_offers.txt" >"$scratch/nofill.txt"
run nofill "$scratch/nofill.txt"
[ "$(pref "$scratch/nofill" Coins)" = 1000 ] || fail "coins were granted without a video"
[ -z "$(pref "$scratch/nofill" Video2Count)" ] || fail "Video2Count was written without a video"
[ "$(grep -cxF "$no_video" "$scratch/nofill.log")" = 5 ] || fail "the missing video was not logged five times"

# Offline: the clicks request nothing, so the manager logs exactly what it logs without them.
store_settings "$scratch/offline.json" 'sdk.network.reachability="none"'
cp "$scratch/offline.json" "$scratch/idle.json"
sed 's/^click BuyCoinPack2$/frames 2/' "$here/store_offers.txt" >"$scratch/idle.txt"
run offline "$here/store_offers.txt"
run idle "$scratch/idle.txt"
[ "$(pref "$scratch/offline" Coins)" = 1000 ] || fail "coins were granted offline"
grep -qF "$no_video" "$scratch/offline.log" && fail "an offline click reached the manager"
[ "$(manager_lines offline)" = "$(manager_lines idle)" ] ||
  fail "offline clicks changed what the manager logged: $(diff <(manager_lines idle) <(manager_lines offline))"
exit 0
