# Shared by the end-to-end scripts: fail with a message, and a scratch folder removed on exit.
set -euo pipefail
skyramp=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
pref() { sqlite3 "$1/prefs.sqlite3" "select value from prefs where key='$2'"; }
