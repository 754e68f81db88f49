#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "vehicles/DriveListener.h"

namespace game {

/// One ask of the player, at the fixed step (counted from the level's load) it took effect in.
struct RecordedAsk {
  std::uint32_t step = 0;
  bool duringStep = false;  ///< made by a driver inside the step, not before it
  DriveAction action = DriveAction::Throttle;
  float value = 0.0f;
  bool operator==(const RecordedAsk&) const = default;
};

/// Where the player's vehicle was at the end of a sampled step.
struct RecordedPose {
  engine::Vector3 position;
  engine::Quaternion rotation;
};

/// A pose every this many steps (0.1 s): enough for a smooth ghost and a close check.
inline constexpr std::uint32_t kPoseStride = 5;

/// One run of a level: what it was played on, every ask of the player per fixed step, and
/// the vehicle's poses, so it can be replayed (and checked) or shown as a ghost.
struct RunRecording {
  std::string levelFile;        ///< "career_00.json"
  std::uint32_t levelHash = 0;  ///< CRC-32 of the level file's bytes
  int mode = 0;                 ///< the level file's mode: 0 career, 1 free, 2 kids
  int level = 0;                ///< index within the mode
  int vehicle = 0;              ///< garage index, or the kids' vehicle index in kids mode
  std::array<std::int32_t, 6>
      upgrades{};                   ///< engine, turbo, tyres, transmission, suspension, nitro
  std::uint32_t seed = 0;           ///< the level's random seed
  std::uint32_t steps = 0;          ///< steps recorded
  std::int32_t finishStep = -1;     ///< the step the finish was reached; -1: not reached
  std::vector<RecordedAsk> asks;    ///< in the order they were made
  std::vector<RecordedPose> poses;  ///< pose i: the end of step (i + 1) × kPoseStride
  /// The real seconds of each frame in which game time ran, from the first after the load.
  std::vector<float> frames;

  bool finished() const { return finishStep >= 0; }
};

/// The file's layout version; older and newer files are refused with a line saying so.
inline constexpr std::uint32_t kRunFormatVersion = 1;

/// The versioned, checksummed bytes of a run (the record codec's header, then a kind tag so
/// a record of another kind is never taken for a run).
std::vector<std::uint8_t> EncodeRun(const RunRecording& run);

/// A run decoded and checked, or nothing with `problem` saying why ("is not a run recording",
/// "checksum mismatch", "ask 12 has an unknown action"...).
std::optional<RunRecording> DecodeRun(std::span<const std::uint8_t> bytes, std::string& problem);

}  // namespace game
