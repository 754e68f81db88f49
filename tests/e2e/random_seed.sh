# Every start draws a fresh seed (so the kids' car is a surprise each time); --seed repeats one.
source "$(dirname "$0")/common.bash"

seed_of() {
  mkdir -p "$scratch/$1"
  "$skyramp" --headless --frames 1 --data-dir "$scratch/$1" --log-level debug "${@:2}" 2>&1 |
    sed -n 's/.*Random seed \([0-9]*\).*/\1/p'
}
first=$(seed_of a) second=$(seed_of b) third=$(seed_of c)
[ -n "$first" ] || fail "no \"Random seed\" line at debug level"
[ "$first" != "$second" ] || [ "$second" != "$third" ] ||
  fail "three starts drew the same seed $first"
[ "$(seed_of d --seed 7)" = 7 ] || fail "--seed 7 was not the seed used"
echo "seeds $first, $second, $third; --seed 7 kept"
