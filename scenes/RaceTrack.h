#pragma once

#include <array>
#include <vector>

#include "race/MP_Manager.h"
#include "scenes/level/LevelData.h"
#include "scenes/level/TrackBuilder.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// What a race level adds to its built track, for the race manager and the result stage.
struct RaceTrack {
  engine::GameObject* finishLine = nullptr;   ///< carries FinishedLineMP
  engine::GameObject* finishPoint = nullptr;  ///< racers are ranked against it
  engine::GameObject* playerStart = nullptr;  ///< the player's grid pose, its first respawn
  MP_Manager::GenManager spawns;              ///< a path and a grid pose per opponent
  engine::GameObject* firstLap = nullptr;     ///< the lap chain, when the track has one
  int lapCheckpoints = 0;
  /// The result stage (inactive), its podium poses per place and its confetti.
  engine::GameObject* stage = nullptr;
  std::array<engine::GameObject*, 3> carPositions{};
  std::array<engine::GameObject*, 3> heroPositions{};
  std::vector<engine::GameObject*> confetti;
  engine::GameObject* stageLabel = nullptr;  ///< a world canvas over the podium
};

/// Builds the race pieces of `level` on `track`: the finish line, the grid and the opponents'
/// racing lines, respawn and lap checkpoints, camera zones, boost pads, the podium with its
/// result stage, and the race respawn floor (the track's fall catchers, tagged "floor").
RaceTrack BuildRaceTrack(const LevelData& level, const BuiltTrack& track);

}  // namespace game
