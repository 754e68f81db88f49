# Presets reach the store; bad arguments exit 2 with one line naming the problem.
source "$(dirname "$0")/common.bash"

"$skyramp" --headless --data-dir "$scratch/d" --set Coins=500 --set Mode=3 --frames 5
[ "$(pref "$scratch/d" Coins)" = 500 ] || fail "Coins not preset"
[ "$(pref "$scratch/d" Mode)" = 3 ] || fail "Mode not preset"

check_bad() {
  local expect=$1; shift
  set +e
  # Bounded: a bad argument must never hang or run on.
  timeout 30 "$skyramp" --headless --data-dir "${data_dir:-$scratch/d}" "$@" >"$scratch/out" \
    2>"$scratch/err"
  local code=$?
  set -e
  [ "$code" = 2 ] || fail "$* exited $code, not 2: $(head -c 300 "$scratch/err")"
  [ "$(wc -l <"$scratch/err")" = 1 ] || fail "$* printed more than one line: $(cat "$scratch/err")"
  [ "$(wc -c <"$scratch/err")" -le 200 ] || fail "$* printed an overlong line: $(cat "$scratch/err")"
  grep -q -- "$expect" "$scratch/err" || fail "$* did not name '$expect': $(cat "$scratch/err")"
}
check_bad "'abc'" --set Coins=abc --frames 1
check_bad "KEY=INT" --set =5 --frames 1
check_bad "2147483648" --set Coins=2147483648 --frames 1
check_bad "frames" --frames minus
check_bad "nosuchscene" --scene nosuchscene --frames 1
check_bad "--bogus" --bogus
check_bad "--frames -1" --frames -1
check_bad "--frames 18446744073709551616" --frames 18446744073709551616
check_bad "--frames 99999999999999999999999" --frames 99999999999999999999999
check_bad "--frames 1e3" --frames 1e3
check_bad "--fullscreen excludes --windowed" --fullscreen --windowed --frames 1

# Settings that are not a regular file, or whose sections are not objects.
check_bad "is not a regular file" --settings "$scratch" --frames 1
mkfifo "$scratch/fifo"
check_bad "is not a regular file" --settings "$scratch/fifo" --frames 1
check_bad "does not exist" --settings "$scratch/none.json" --frames 1
echo '{"crossPromo": 5}' >"$scratch/typed.json"
check_bad '"crossPromo" must be an object, not number' --settings "$scratch/typed.json" --frames 1
echo '{"ads": {"ids": ["x"]}}' >"$scratch/nested.json"
check_bad '"ads.ids" must be an object, not array' --settings "$scratch/nested.json" --frames 1
echo '{"display": {"fpsCap": -5}}' >"$scratch/range.json"
"$skyramp" --headless --data-dir "$scratch/d" --settings "$scratch/range.json" --frames 1 >/dev/null ||
  fail "a value out of range in a well-formed section was refused"

# A data directory that is a file, or lies under one.
echo x >"$scratch/file"
data_dir="$scratch/file" check_bad "data directory $scratch/file is not a directory" --frames 1
data_dir="$scratch/file/sub" check_bad "Not a directory" --frames 1
"$skyramp" --help | grep -q -- "--data-dir" || fail "--help lists no options"
