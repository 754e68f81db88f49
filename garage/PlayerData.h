#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class DataDirectory;
}

namespace game {

/// One garage vehicle's customization record: what the player applied and paid for.
struct PlayerData {
  std::string m_Name;
  int currentRim = 0;
  float bodyRColor = 1.0f;
  float bodyGColor = 1.0f;
  float bodyBColor = 1.0f;
  float hoodRColor = 0.0f;
  float hoodGColor = 0.0f;
  float hoodBColor = 0.0f;
  float roofRColor = 0.0f;
  float roofGColor = 0.0f;
  float roofBColor = 0.0f;
  float windowRColor = 1.0f;
  float windowGColor = 1.0f;
  float windowBColor = 1.0f;
  /// `VinylType`; -1 = none.
  int vinylType = -1;
  int currentVinylTexture = 0;
  float vinylRColor = 1.0f;
  float vinylGColor = 1.0f;
  float vinylBColor = 1.0f;
  bool isLEDLightOn = false;
  float ledLightRColor = 1.0f;
  float ledLightGColor = 1.0f;
  float ledLightBColor = 1.0f;
  /// Applied body height (local y of the body).
  float bodyYPos = 0.0f;
  // Upgrade levels, 1 … 20.
  int currentEngine = 1;
  int currentTurbo = 1;
  int currentTires = 1;
  int currentTransmission = 1;
  int currentSuspension = 1;
  int currentNitro = 1;

  PlayerData() = default;
  PlayerData(std::string name, float r, float g, float b);

  /// The versioned, checksummed encoding stored in the record file.
  std::vector<std::uint8_t> Encode() const;
  /// Nothing (and one log line naming `source`) when the bytes are not a whole record.
  static std::optional<PlayerData> Decode(const std::vector<std::uint8_t>& encoded,
                                          const std::string& source);

  /// Writes the record to the file `fileName` in `dir` (atomically); false, logged, on failure.
  bool Save(const engine::DataDirectory& dir, const std::string& fileName) const;
  /// The record stored under `fileName`: nothing when the file is absent (silently) or not a
  /// usable record (one log line).
  static std::optional<PlayerData> Load(const engine::DataDirectory& dir,
                                        const std::string& fileName);

  friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

}  // namespace game
