# One game per data directory: a second start says so in one line and exits 2, and the lock goes
# with the first game, also when it is killed.
source "$(dirname "$0")/common.bash"

start_first() {
  "$skyramp" --headless --data-dir "$scratch/d" --frames 100000000 >/dev/null 2>&1 &
  first=$!
  trap 'kill -9 $first 2>/dev/null || true; rm -rf "$scratch"' EXIT
  # Started once the lock is taken. Probing with flock would take the lock for a moment and make
  # the first game itself refuse to start, so read the kernel's lock table instead.
  for _ in $(seq 600); do
    lslocks -n -o PATH -p "$first" 2>/dev/null | grep -q 'skyramp.lock$' && return 0
    sleep 0.05
  done
  fail "the first game did not lock its data directory"
}

second_is_refused() {
  set +e
  timeout 30 "$skyramp" --headless --data-dir "$scratch/d" --frames 1 >"$scratch/out" 2>"$scratch/err"
  local code=$?
  set -e
  [ "$code" = 2 ] || fail "the second game exited $code, not 2"
  [ "$(wc -l <"$scratch/err")" = 1 ] || fail "the second game printed: $(cat "$scratch/err")"
  grep -qF "already running on the data directory $scratch/d" "$scratch/err" ||
    fail "the second game did not say why: $(cat "$scratch/err")"
}

second_starts() {
  "$skyramp" --headless --data-dir "$scratch/d" --frames 1 >/dev/null 2>&1 ||
    fail "a start after the first game ended failed"
}

start_first
second_is_refused
kill "$first"
wait "$first" || true
second_starts

start_first
kill -9 "$first"
wait "$first" || true
second_starts
exit 0
