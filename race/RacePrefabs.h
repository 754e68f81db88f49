#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"

namespace engine {
class AnimatorController;
class GameObject;
class Material;
class Sprite;
}  // namespace engine

namespace game {

/// What every opponent of a race shares: its path speeds and the lap chain it counts.
struct OpponentSetup {
  std::vector<int> speeds;                      ///< candidate path speeds, m/s
  engine::Handle<engine::GameObject> firstLap;  ///< the first lap checkpoint (may be empty)
  int lapCheckpoints = 0;
};

/// An opponent template drawn in code on garage model `model`: tagged "AI" on the "AI" layer,
/// a kinematic body moved by its path follower (disabled until "GO"), `AICar`,
/// `AICarController` (its first child is the bouncing body), the racer record with a name label
/// and flag above the roof, spinning wheels, boost flames and an engine sound.
engine::Prefab OpponentTemplate(int model, const OpponentSetup& setup);

/// A standing figure for the podium in `shirt`, with an animator for its pose.
engine::Prefab FigureTemplate(const std::string& name, std::shared_ptr<engine::Material> shirt);

/// The podium poses per place: 0 first (jumps for joy), 1 second, 2 third.
std::vector<std::shared_ptr<engine::AnimatorController>> PodiumPoses();

/// Flags for the opponents' names: three bands each, drawn in code; one per name.
std::vector<std::shared_ptr<engine::Sprite>> RaceFlags();
/// The opponents' names, as many as flags.
std::vector<std::string> RaceNames();

}  // namespace game
