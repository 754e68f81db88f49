# A promotion server that serves the 16-bit PNM which read past the old decoder's buffer: the game
# names the picture once, shows no tile, deletes the cached copy and starts cleanly again, online
# and offline.
source "$(dirname "$0")/common.bash"

serve_www
printf 'P5\n1 1\n65535\n\377\377' >"$scratch/www/hostile.png"
[ "$(wc -c <"$scratch/www/hostile.png")" = 15 ] || fail "the hostile picture is not 15 bytes"
cat >"$scratch/www/self.json" <<JSON
{"Version": 1, "AppsList-Android": [
  {"AppTitle": "Hostile", "IconUrl": "$base/hostile.png", "Id": "com.example.hostile"}]}
JSON
promo_settings "$base/self.json" "http://127.0.0.1:9/icon.json"
picture="$scratch/d/SelfCrossPromo_0.png"
line="SelfCrossPromo: Picture SelfCrossPromo_0.png not decoded (not a PNG or JPEG picture); deleted it"

run() {
  "$skyramp" --headless --data-dir "$scratch/d" --settings "$1" --frames 3000 \
    --log-file "$scratch/$2.log" 2>/dev/null || fail "run $2 failed"
  [ "$(grep -c 'SelfCrossPromo_0' "$scratch/$2.log")" = 1 ] ||
    fail "run $2 did not name the picture in one line: $(grep SelfCrossPromo_0 "$scratch/$2.log")"
  grep -qxF -- "$line" "$scratch/$2.log" || fail "run $2 did not log \"$line\""
  grep -qxF "SelfCrossPromo: No entry has a picture to show" "$scratch/$2.log" ||
    fail "run $2 showed a tile"
  [ ! -e "$picture" ] || fail "run $2 kept the picture"
}

run "$scratch/settings.json" first
[ "$(grep -c 'GET /hostile.png' "$scratch/http.log")" = 1 ] || fail "the picture was not fetched"
run "$scratch/settings.json" second

# Offline, with the picture left in the cache as an older build stored it.
promo_settings "http://127.0.0.1:9/self.json" "http://127.0.0.1:9/icon.json"
cp "$scratch/www/hostile.png" "$picture"
run "$scratch/settings.json" offline
exit 0
