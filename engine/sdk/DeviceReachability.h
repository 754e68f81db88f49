#pragma once

#include "engine/net/Reachability.h"

namespace engine {

/// The device's reachability as the game sees it: "sdk.network.reachability" forces it
/// ("none", "lan", "carrier"; "system" or absent asks the system, through Reachability, which
/// keeps its own override for tests).
class DeviceReachability {
 public:
  static NetworkReachability Current();
  static bool Reachable() { return Current() != NetworkReachability::NotReachable; }
};

}  // namespace engine
