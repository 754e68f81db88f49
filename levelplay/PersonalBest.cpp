/*
 * Records a finish in the player preferences and shows it on the panel. Time and medal are judged
 * separately, each against its own key, so a run can improve one without the other. Keys come from
 * the mode and level, or from the file name when one is set.
 */
#include "levelplay/PersonalBest.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "common/PrefKeys.h"
#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "levelplay/Medals.h"

namespace game {

namespace {

using engine::PlayerPrefs;

std::string Seconds(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(seconds));
  return text;
}

// Joins the medal won with the next one's limit, such as "GOLD MEDAL  ·  AUTHOR AT 31.3 s"; an
// author medal has no second part.
std::string MedalLine(Medal won, const MedalTimes& times) {
  std::string line = won == Medal::None ? "NO MEDAL" : std::string(MedalName(won)) + " MEDAL";
  if (const auto next = NextMedal(won)) {
    char text[64];
    std::snprintf(text, sizeof text, "  ·  %s AT %.1f s", std::string(MedalName(*next)).c_str(),
                  static_cast<double>(TimeFor(*next, times)));
    line += text;
  }
  return line;
}

}  // namespace

void PersonalBest::Finished(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) return;
  const std::string timeKey =
      file.empty() ? PrefKeys::BestTime(mode, level) : PrefKeys::FileBestTime(file);
  // Times are stored and compared as whole milliseconds, so 31.237 s is kept as 31237.
  const int runMs = static_cast<int>(std::lround(seconds * 1000.0f));
  const int storedMs = PlayerPrefs::GetInt(timeKey, 0);
  // A stored value of zero or less means no record yet, and an equal time is not a new best.
  const bool newBest = storedMs <= 0 || runMs < storedMs;
  if (newBest) PlayerPrefs::SetInt(timeKey, runMs);
  const float best = static_cast<float>(newBest ? runMs : storedMs) / 1000.0f;

  const std::optional<MedalTimes> times = MedalTimesFor(authorTime);
  // Graded on the unrounded time of this run, not on the stored best.
  const Medal won = times ? MedalFor(seconds, *times) : Medal::None;
  const std::string medalKey =
      file.empty() ? PrefKeys::BestMedal(mode, level) : PrefKeys::FileBestMedal(file);
  if (won > StoredMedal(PlayerPrefs::GetInt(medalKey))) {
    PlayerPrefs::SetInt(medalKey, static_cast<int>(won));
    const int allGold = kAllGoldAchievement;
    // GoldOnEveryLevel reads the stored medals, so this run's medal must be written first. Runs of
    // level files never unlock the achievement, and one already claimed is not offered again.
    if (file.empty() && won >= Medal::Gold && GoldOnEveryLevel() &&
        PlayerPrefs::GetInt(PrefKeys::AchievementClaimed(allGold)) == 0) {
      PlayerPrefs::SetInt(PrefKeys::AchievementAvailable(allGold), 1);
      engine::Debug::Log("PersonalBest: gold on every level");
    }
  }

  if (bestText) bestText->SetText(newBest ? "NEW BEST" : Seconds(best));
  if (medalText) {
    medalText->SetText(times ? MedalLine(won, *times) : "");
    // Without a medal the text keeps whatever colour it had.
    if (won != Medal::None) medalText->SetColor(MedalColor(won));
  }
  const std::string what = file.empty()
                               ? "mode " + std::to_string(mode) + " level " + std::to_string(level)
                               : "file " + file;
  engine::Debug::Log("PersonalBest: " + what + " finished in " + Seconds(seconds) + ", best " +
                     Seconds(best) +
                     (times ? ", medal " + std::string(won == Medal::None ? "none" : MedalName(won))
                            : std::string()));
}

}  // namespace game
