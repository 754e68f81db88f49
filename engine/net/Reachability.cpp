/*
 * Rates network access from the system's interface table, without sending any traffic. Current()
 * first looks at one process-wide optional value, which the override calls set and clear. When
 * that is empty, ScanInterfaces() turns the system list into plain records and Classify() picks
 * the best of them. Classify() depends on its argument alone, so it also works on hand-made lists.
 */
#include "engine/net/Reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <string_view>

namespace engine {
namespace {

std::optional<NetworkReachability>& ForcedValue() {
  static std::optional<NetworkReachability> value;
  return value;
}

bool IsCarrierInterface(std::string_view name) {
  // Prefix match, so a numbered name such as "rmnet0" counts; substr clamps, so a name shorter
  // than the prefix just fails to match.
  for (const std::string_view prefix : {"wwan", "rmnet", "ppp", "ccmni"}) {
    if (name.substr(0, prefix.size()) == prefix) return true;
  }
  return false;
}

// Link-local addresses (169.254/16, fe80::/10) exist without any network behind them.
bool IsRoutableAddress(const std::string& text) {
  in_addr v4{};
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
    const std::uint32_t host = ntohl(v4.s_addr);
    return (host >> 16) != 0xA9FE && (host >> 24) != 127 && host != 0;
  }
  in6_addr v6{};
  if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
    // A /10 prefix covers only the top two bits of the second byte, hence the mask: fe80 to febf
    // match, fec0 does not.
    const bool linkLocal = v6.s6_addr[0] == 0xFE && (v6.s6_addr[1] & 0xC0) == 0x80;
    return !linkLocal && !IN6_IS_ADDR_LOOPBACK(&v6) && !IN6_IS_ADDR_UNSPECIFIED(&v6);
  }
  return false;
}

std::string AddressText(const sockaddr* address) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address->sa_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
  } else if (address->sa_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text,
              sizeof text);
  }
  return text;
}

}  // namespace

NetworkReachability Reachability::Current() {
  if (ForcedValue()) return *ForcedValue();
  return Classify(ScanInterfaces());
}

void Reachability::SetOverride(NetworkReachability value) {
  ForcedValue() = value;
}

void Reachability::ClearOverride() {
  ForcedValue().reset();
}

std::optional<NetworkReachability> Reachability::Override() {
  return ForcedValue();
}

std::vector<NetworkInterface> Reachability::ScanInterfaces() {
  std::vector<NetworkInterface> result;
  ifaddrs* list = nullptr;
  // On failure the list is empty, which Classify() reports as NotReachable.
  if (getifaddrs(&list) != 0) return result;
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    // An interface without an address can have a null ifa_addr, so this test must precede the
    // family read.
    if (entry->ifa_addr == nullptr) continue;
    const int family = entry->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    NetworkInterface item;
    item.name = entry->ifa_name != nullptr ? entry->ifa_name : "";
    item.up = (entry->ifa_flags & IFF_UP) != 0;
    item.running = (entry->ifa_flags & IFF_RUNNING) != 0;
    item.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
    item.address = AddressText(entry->ifa_addr);
    result.push_back(std::move(item));
  }
  freeifaddrs(list);
  return result;
}

NetworkReachability Reachability::Classify(const std::vector<NetworkInterface>& interfaces) {
  NetworkReachability best = NetworkReachability::NotReachable;
  for (const NetworkInterface& item : interfaces) {
    if (!item.up || !item.running || item.loopback || !IsRoutableAddress(item.address)) continue;
    // A local interface ends the search at once, while a carrier one is only remembered, so list
    // order does not affect the result.
    if (!IsCarrierInterface(item.name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    best = NetworkReachability::ReachableViaCarrierDataNetwork;
  }
  return best;
}

}  // namespace engine
