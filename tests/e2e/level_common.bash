# Shared by the level-flow scripts: a scratch copy of the assets with one career level written
# by the script, settings without interstitials or app-open ads (so no full-screen ad covers the
# panels) and with the network reachable, and a scripted headless run of scene 2 on that level.
source "$(dirname "$0")/common.bash"
source_dir="${SKYRAMP_SOURCE_DIR:-$(dirname "$0")/../..}"
cp -r "$source_dir/assets" "$scratch/assets"
settings "$scratch/settings.json" 'sdk.ads.interstitial.fill="never"' \
  'sdk.ads.appOpen.fill="never"' 'sdk.network.reachability="lan"'

# level_file JSON: career level 0 of the scratch assets.
level_file() { printf '%s\n' "$1" > "$scratch/assets/levels/career_00.json"; }

# run_level NAME SCRIPT [ARGS...]: scene 2 on career level 0 with vehicle 0; the data directory
# is $scratch/NAME, the log $scratch/NAME.log. A failed script step fails the test.
run_level() {
  local name=$1 script=$2; shift 2
  SKYRAMP_ASSETS="$scratch/assets" "$skyramp" --headless --scene 2 --data-dir "$scratch/$name" \
    --settings "$scratch/settings.json" --log-file "$scratch/$name.log" --set Mode=0 \
    --set LevelNo=0 --set CurrentVehicle=0 --script "$script" "$@" >/dev/null 2>"$scratch/$name.err" ||
    fail "run $name: $(grep '^script' "$scratch/$name.err" || tail -n 3 "$scratch/$name.err")"
}
