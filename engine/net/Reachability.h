#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// How the device can reach the network, by the kind of interface that is up.
enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

/// One address of a network interface, as the system reports it.
struct NetworkInterface {
  std::string name;
  bool up = false;
  bool running = false;
  bool loopback = false;
  std::string address;  ///< numeric IPv4 or IPv6 text; empty when the entry has none
};

/// Reachability from the system's interfaces, or a forced value for tests and settings.
class Reachability {
 public:
  /// The forced value if one is set, else a fresh scan of the interfaces.
  static NetworkReachability Current();

  /// Forces Current() to `value` until ClearOverride().
  static void SetOverride(NetworkReachability value);
  static void ClearOverride();
  static std::optional<NetworkReachability> Override();

  /// The interfaces' IPv4 and IPv6 addresses now (getifaddrs).
  static std::vector<NetworkInterface> ScanInterfaces();

  /// Any up, running, non-loopback interface with a routable (not link-local) address makes the
  /// network reachable: through a carrier if it is a mobile-data interface (wwan, rmnet, ppp,
  /// ccmni), else through the local network, which wins when both are present.
  static NetworkReachability Classify(const std::vector<NetworkInterface>& interfaces);
};

}  // namespace engine
