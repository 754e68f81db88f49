# Started by name, the services test panel creates the persistent services as the menu does, so
# its interstitial button (the selection caller, which shows one at every call) shows one.
source "$(dirname "$0")/common.bash"
settings "$scratch/settings.json" 'sdk.ads.appOpen.fill="never"'
cat > "$scratch/steps.txt" <<'STEPS'
waitfor log "PardoAdsManager --> Callback: InterstitialAdReadyEvent()" 20
click CallAdSelection
waitfor log "PardoAdsManager --> Callback: InterstitialAdShowSucceededEvent()" 20
quit
STEPS
"$skyramp" --headless --scene services --data-dir "$scratch/d" --settings "$scratch/settings.json" \
  --log-file "$scratch/log.txt" --script "$scratch/steps.txt" >/dev/null 2>"$scratch/err.txt" ||
  fail "the run failed: $(grep '^script' "$scratch/err.txt" || tail -n 3 "$scratch/err.txt")"
echo "the services panel showed an interstitial"
