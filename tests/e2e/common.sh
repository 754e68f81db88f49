# Shared by the end-to-end scripts: fail with a message, and a scratch folder removed on exit.
set -euo pipefail
skyramp=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
pref() { sqlite3 "$1/prefs.sqlite3" "select value from prefs where key='$2'"; }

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
