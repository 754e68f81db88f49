# A store full of garbage is moved aside with one log line and replaced; the run still succeeds.
source "$(dirname "$0")/common.bash"

mkdir -p "$scratch/d"
head -c 4096 /dev/urandom >"$scratch/d/prefs.sqlite3"
cp "$scratch/d/prefs.sqlite3" "$scratch/garbage"
"$skyramp" --headless --data-dir "$scratch/d" --set Coins=7 --frames 3 2>"$scratch/log"
[ "$(grep -c "replaced" "$scratch/log")" = 1 ] || fail "expected one 'replaced' line: $(cat "$scratch/log")"
[ "$(pref "$scratch/d" Coins)" = 7 ] || fail "fresh store not usable"
kept=$(find "$scratch/d" -name 'prefs.sqlite3.*' ! -name '*-wal' ! -name '*-shm' | head -n 1)
[ -n "$kept" ] || fail "garbage not kept"
cmp -s "$kept" "$scratch/garbage" || fail "kept file differs from the garbage"
