# Presets reach the store; bad arguments exit 2 with one line naming the problem.
source "$(dirname "$0")/common.sh"

"$skyramp" --headless --data-dir "$scratch/d" --set Coins=500 --set Mode=3 --frames 5
[ "$(pref "$scratch/d" Coins)" = 500 ] || fail "Coins not preset"
[ "$(pref "$scratch/d" Mode)" = 3 ] || fail "Mode not preset"

check_bad() {
  local expect=$1; shift
  set +e
  "$skyramp" --headless --data-dir "$scratch/d" "$@" >"$scratch/out" 2>"$scratch/err"
  local code=$?
  set -e
  [ "$code" = 2 ] || fail "$* exited $code, not 2"
  [ "$(wc -l <"$scratch/err")" = 1 ] || fail "$* printed more than one line: $(cat "$scratch/err")"
  grep -q -- "$expect" "$scratch/err" || fail "$* did not name '$expect': $(cat "$scratch/err")"
}
check_bad "'abc'" --set Coins=abc --frames 1
check_bad "KEY=INT" --set =5 --frames 1
check_bad "2147483648" --set Coins=2147483648 --frames 1
check_bad "frames" --frames minus
check_bad "nosuchscene" --scene nosuchscene --frames 1
check_bad "--bogus" --bogus
"$skyramp" --help | grep -q -- "--data-dir" || fail "--help lists no options"
