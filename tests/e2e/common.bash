# Shared by the end-to-end scripts: fail with a message, and a scratch folder removed on exit.
set -euo pipefail
skyramp=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
pref() { sqlite3 "$1/prefs.sqlite3" "select value from prefs where key='$2'"; }
# A 1 x 1 grey PNG, as a promotion server would serve a picture.
write_png() {
  python3 - "$1" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 0, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(b"\0\x80")) + chunk(b"IEND", b"")
open(sys.argv[1], "wb").write(png)
PY
}
# Serves $scratch/www on a free loopback port and sets base to its address.
serve_www() {
  mkdir -p "$scratch/www"
  python3 -m http.server 0 --bind 127.0.0.1 --directory "$scratch/www" >"$scratch/http.log" 2>&1 &
  server=$!
  trap 'kill $server 2>/dev/null || true; rm -rf "$scratch"' EXIT
  local port=
  for _ in $(seq 100); do
    port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$scratch/http.log" | head -n 1)
    [ -n "$port" ] && break
    sleep 0.05
  done
  [ -n "$port" ] || fail "the local server did not start"
  base="http://127.0.0.1:$port"
}
# Writes $scratch/settings.json: the build's settings with the main tile's descriptor at $1 and the
# icon tile's at $2.
promo_settings() {
  python3 - "${SKYRAMP_SOURCE_DIR:-$(dirname "$0")/../..}/assets/settings.json" \
    "$scratch/settings.json" "$1" "$2" <<'PY'
import json, sys
settings = json.load(open(sys.argv[1]))
promo = settings.setdefault("crossPromo", {})
promo["self"] = {"url": sys.argv[3]}
promo["icon"] = {"url": sys.argv[4]}
json.dump(settings, open(sys.argv[2], "w"))
PY
}

# The build's settings with overrides ("path=json" pairs) written to $1.
settings() {
  local out=$1; shift
  python3 - "${SKYRAMP_SOURCE_DIR:-$(dirname "$0")/../..}/assets/settings.json" "$out" "$@" <<'PY'
import json, sys
settings = json.load(open(sys.argv[1]))
for override in sys.argv[3:]:
    path, value = override.split("=", 1)
    node = settings
    *parents, leaf = path.split(".")
    for key in parents:
        node = node.setdefault(key, {})
    node[leaf] = json.loads(value)
json.dump(settings, open(sys.argv[2], "w"))
PY
}
