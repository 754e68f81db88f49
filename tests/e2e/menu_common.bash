# Shared by the menu scripts. Sourced after common.bash.

# $scratch/settings.json: the build's settings with no interstitial or app-open ad filling, so no
# full-screen ad covers the menu while a script clicks, and the network reachable for videos.
menu_settings() {
  settings "$scratch/settings.json" 'sdk.ads.interstitial.fill="never"' \
    'sdk.ads.appOpen.fill="never"' 'sdk.network.reachability="lan"'
}

# run NAME [ARGS...]: a headless run of $scratch/NAME.txt on its own data directory (or on
# $data_dir when the script sets it), as a player who has accepted the privacy notice and seen the
# hints; the log goes to $scratch/NAME.log.
run() {
  local name=$1; shift
  "$skyramp" --headless --data-dir "${data_dir:-$scratch/$name}" --settings "$scratch/settings.json" \
    --set PRIVACYPOLICEY=1 --set Tutorial=1 --script "$scratch/$name.txt" \
    --log-file "$scratch/$name.log" "$@" 2>"$scratch/$name.err" ||
    fail "run $name failed: $(grep '^script' "$scratch/$name.err" || tail -n 3 "$scratch/$name.err")"
}
