/*
 * Checks how a list of network interfaces is reduced to one reachability value, how a forced value
 * replaces it, and that a scan of the real machine gives plausible input. Classify() is given
 * made-up interfaces, so those cases don't depend on the network the tests run in. Current()
 * returns the override while one is set and otherwise classifies a fresh scan.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

class ReachabilityTest : public ::testing::Test {
 protected:
  // The override is static state that outlives a test, so it is cleared here even when a test
  // stops early.
  ~ReachabilityTest() override { Reachability::ClearOverride(); }
};

// The flags are up, carrier present and loopback, in that order: an ordinary working interface.
NetworkInterface Up(std::string name, std::string address) {
  return {std::move(name), true, true, false, std::move(address)};
}

TEST_F(ReachabilityTest, ClassifiesInterfaces) {
  using R = NetworkReachability;
  const NetworkInterface loopback{"lo", true, true, true, "127.0.0.1"};
  const NetworkInterface down{"eth0", false, false, false, "192.168.1.5"};
  const NetworkInterface noCarrier{"eth0", true, false, false, "192.168.1.5"};
  struct Case {
    const char* what;
    std::vector<NetworkInterface> interfaces;
    R expected;
  };
  // An interface counts only if it is up, has a carrier and holds an address that is neither
  // loopback nor link-local (fe80::, 169.254.x.x). One such interface is enough, even beside an
  // unusable one. The names wwan and rmnet mark mobile data, and a local network wins when both
  // kinds are present.
  const Case cases[] = {
      {"nothing", {}, R::NotReachable},
      {"loopback only", {loopback, {"lo", true, true, true, "::1"}}, R::NotReachable},
      {"wired IPv4", {loopback, Up("eth0", "192.168.1.5")}, R::ReachableViaLocalAreaNetwork},
      {"wifi IPv6", {Up("wlan0", "2001:db8::5")}, R::ReachableViaLocalAreaNetwork},
      {"interface down", {down}, R::NotReachable},
      {"up without carrier", {noCarrier}, R::NotReachable},
      {"IPv6 link-local only", {Up("eth0", "fe80::1")}, R::NotReachable},
      {"IPv4 link-local only", {Up("eth0", "169.254.3.4")}, R::NotReachable},
      {"loopback address on a non-loopback name", {Up("dummy0", "127.0.0.2")}, R::NotReachable},
      {"no address", {Up("eth0", "")}, R::NotReachable},
      {"mobile data", {Up("wwan0", "10.20.30.40")}, R::ReachableViaCarrierDataNetwork},
      {"mobile data (rmnet)", {Up("rmnet_data0", "10.1.1.1")}, R::ReachableViaCarrierDataNetwork},
      {"mobile and wifi",
       {Up("rmnet0", "10.1.1.1"), Up("wlan0", "192.168.0.9")},
       R::ReachableViaLocalAreaNetwork},
      {"link-local beside a routable",
       {Up("eth0", "fe80::1"), Up("eth0", "10.0.0.7")},
       R::ReachableViaLocalAreaNetwork},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Reachability::Classify(c.interfaces), c.expected);
  }
}

TEST_F(ReachabilityTest, OverrideWinsUntilCleared) {
  EXPECT_FALSE(Reachability::Override());
  // Includes NotReachable, so a forced value has to win even over a working connection, and "no
  // network" must not be mistaken for "no override".
  for (const NetworkReachability forced :
       {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
        NetworkReachability::ReachableViaLocalAreaNetwork}) {
    Reachability::SetOverride(forced);
    EXPECT_EQ(Reachability::Current(), forced);
  }
  Reachability::ClearOverride();
  EXPECT_FALSE(Reachability::Override());
  // The real state differs between machines, so the expected value is computed by a scan here, not
  // written down.
  EXPECT_EQ(Reachability::Current(), Reachability::Classify(Reachability::ScanInterfaces()));
}

TEST_F(ReachabilityTest, ScanSeesLoopback) {
  const auto interfaces = Reachability::ScanInterfaces();
  EXPECT_TRUE(std::any_of(interfaces.begin(), interfaces.end(), [](const NetworkInterface& i) {
    // Either address family will do, as a machine may have only one of them on loopback.
    return i.loopback && (i.address == "127.0.0.1" || i.address == "::1");
  }));
  for (const NetworkInterface& i : interfaces) EXPECT_FALSE(i.address.empty()) << i.name;
}

}  // namespace
}  // namespace engine
