/*
 * Turns a setting into a fixed reachability answer and asks Reachability in every other case, so
 * an unknown word falls back to the system.
 */
#include "engine/sdk/DeviceReachability.h"

#include <string>

#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"

namespace engine {

NetworkReachability DeviceReachability::Current() {
  const std::string forced = BuildSettings::GetString("sdk.network.reachability", "system");
  if (forced == "none") return NetworkReachability::NotReachable;
  if (forced == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
  if (forced == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  if (forced != "system") {
    // Keeps the last bad value, so repeated queries warn again only when a different bad value
    // turns up.
    static std::string warned;
    if (warned != forced) {
      Debug::LogWarning("Settings: sdk.network.reachability \"" + forced +
                        "\" must be none, lan, carrier or system; asking the system");
      warned = forced;
    }
  }
  return Reachability::Current();
}

}  // namespace engine
