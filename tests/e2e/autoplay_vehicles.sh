# The classes furthest from the free car win the career too, cleanly: the dearest truck on the
# even levels, the dearest monster truck on the odd ones. The kids' levels are driven with each
# of the five kids' cars in turn (the seed picks the car).
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/autoplay_common.bash"

truck=27 monster=23
kids_seeds=(2 7 12 13 1 2 7 12 13 1)
for level in $(seq 0 19); do
  vehicle=$truck
  [ $((level % 2)) = 1 ] && vehicle=$monster
  autoplay_level 0 "$level" "$(printf 'career_%02d' "$level")" 9000 "$vehicle"
done
for level in $(seq 0 9); do
  autoplay_level 2 "$level" "$(printf 'kids_%02d' "$level")" 4200 0 "${kids_seeds[$level]}"
done
