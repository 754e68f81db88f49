# Scene 0 starts the persistent services and switches to scene 1, whose promotion tiles fetch
# their descriptors from a local server, cache them and, on the next start, keep the same version.
source "$(dirname "$0")/common.bash"

# A local server for the descriptors and pictures (127.0.0.1 only).
serve_www
write_png "$scratch/www/icon.png"
cat >"$scratch/www/self.json" <<JSON
{"Version": 2, "AppsList-Android": [
  {"AppTitle": "Sky Hauler", "IconUrl": "$base/icon.png", "Id": "com.example.skyhauler"}]}
JSON

# The build's settings with the promotion addresses pointed at the local server; the icon's
# address has no server, as when the network is down.
promo_settings "$base/self.json" "http://127.0.0.1:9/icon.json"

run() {
  "$skyramp" --headless --data-dir "$scratch/d" --settings "$scratch/settings.json" \
    --frames 3000 --log-file "$scratch/$1.log" 2>/dev/null || fail "run $1 failed"
}
has() { grep -qxF -- "$2" "$scratch/$1.log" || fail "run $1 did not log \"$2\""; }

# The plain start with the build's own settings: scene 0's services start, scene 1 follows.
"$skyramp" --headless --data-dir "$scratch/plain" --frames 600 --log-file "$scratch/plain.log" \
  2>/dev/null || fail "the plain run failed"
has plain "Starging"
has plain "Fetching data..."
has plain "PardoAdsManager --> Callback: InterstitialAdReadyEvent()"
has plain "SelfCrossPromo: data path: $scratch/plain/Halden_SelfCrossPromo.json"

run first
has first "SelfCrossPromo: data path: $scratch/d/Halden_SelfCrossPromo.json"
has first "NativeAds: data path: $scratch/d/icon_Ads.json"
has first "SelfCrossPromo: Descriptor downloaded"
has first "SelfCrossPromo: First time file load"
grep -q "^NativeAds: WWW error: " "$scratch/first.log" || fail "the unreachable icon list was not logged"
cmp -s "$scratch/www/self.json" "$scratch/d/Halden_SelfCrossPromo.json" ||
  fail "the descriptor was not stored as downloaded"
cmp -s "$scratch/www/icon.png" "$scratch/d/SelfCrossPromo_0.png" || fail "the picture was not stored"
[ ! -e "$scratch/d/icon_Ads.json" ] || fail "an unreachable list created a file"

run second
has second "SelfCrossPromo: Downloaded version is not new."
grep -q "SelfCrossPromo: First time file load" "$scratch/second.log" && fail "the cache was not used"
[ "$(grep -c 'GET /icon.png' "$scratch/http.log")" = 1 ] || fail "the cached picture was fetched again"
exit 0
