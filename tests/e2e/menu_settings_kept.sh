# The settings a player chooses survive the next start: a first start with nothing stored sets
# quality 1 (MEDIUM); quality HIGH and sound off chosen then are shown again in the second start.
# A stored quality is kept while the privacy policy waits to be accepted.
source "$(dirname "$0")/common.bash"
settings "$scratch/settings.json" 'sdk.ads.interstitial.fill="never"' 'sdk.ads.appOpen.fill="never"'
cat >"$scratch/choose.txt" <<'TXT'
waitfor scene 1 30
expect pref QualityLevel 1
expect active PrivacyPanel true
click PrivacyAccept
click SettingsButton
expect active QualityMEDIUM true
click QualityRight
expect active QualityHIGH true
expect pref QualityLevel 2
click SoundOff
expect pref Sound 0
click SettingsClose
TXT
cat >"$scratch/again.txt" <<'TXT'
waitfor scene 1 30
frames 10
expect active PrivacyPanel false
expect pref QualityLevel 2
expect pref Sound 0
click SettingsButton
expect active QualityHIGH true
expect active QualityMEDIUM false
expect active SoundOffLit true
TXT
cat >"$scratch/waiting.txt" <<'TXT'
waitfor scene 1 30
frames 10
expect active PrivacyPanel true
expect pref QualityLevel 0
TXT
run() {
  local name=$1 dir=$2; shift 2
  "$skyramp" --headless --data-dir "$scratch/$dir" --settings "$scratch/settings.json" \
    --script "$scratch/$name.txt" --log-file "$scratch/$name.log" "$@" 2>"$scratch/$name.err" ||
    fail "run $name failed: $(grep '^script' "$scratch/$name.err" || tail -n 3 "$scratch/$name.err")"
}
run choose d
run again d
run waiting w --set QualityLevel=0
exit 0
