/*
 * Checks typed reads of remote settings, where a getter returns the caller's default unless the
 * key holds a value that fits the type. Values start from build settings; with an address
 * configured, JSON fetched from LocalJsonServer is laid over them, and Updated is raised when
 * something changed. The getters are static and work without a world, while the event and the
 * refresh go through Current.
 */
#include "engine/sdk/RemoteSettings.h"

#include <gtest/gtest.h>

#include "tests/engine/sdk/LocalJsonServer.h"
#include "tests/engine/sdk/SdkTestSupport.h"

namespace engine::test {
namespace {

TEST(RemoteSettingsTest, ReadsGiveTheDefaultsWithoutValues) {
  // No world at all: every read is its default.
  EXPECT_EQ(RemoteSettings::GetInt("AdPriority3", 3), 3);
  EXPECT_TRUE(RemoteSettings::GetBool("BannerView", true));

  SdkWorld w;
  EXPECT_EQ(RemoteSettings::GetInt("AdPriority3", 3), 3);
  EXPECT_TRUE(RemoteSettings::GetBool("AdsOn", true));
  EXPECT_FALSE(RemoteSettings::GetBool("CB_promotion", false));
  EXPECT_FLOAT_EQ(RemoteSettings::GetFloat("speed", 1.5f), 1.5f);
  EXPECT_EQ(RemoteSettings::GetString("title", "none"), "none");
  // Reading a key with a default does not create it.
  EXPECT_FALSE(RemoteSettings::HasKey("AdsOn"));
}

TEST(RemoteSettingsTest, SettingsValuesAreReadByTypeAndMistypedOnesGiveTheDefault) {
  SdkWorld w;
  BuildSettings::Set("sdk.remoteSettings.values", {{"AdPriority0", 4},
                                                   {"BannerView", false},
                                                   {"speed", 2.5},
                                                   {"title", "Skyramp"},
                                                   {"AdsOn", "not a bool"},
                                                   {"huge", 1e12}});
  EXPECT_EQ(RemoteSettings::GetInt("AdPriority0", 0), 4);
  EXPECT_FALSE(RemoteSettings::GetBool("BannerView", true));
  EXPECT_FLOAT_EQ(RemoteSettings::GetFloat("speed", 0.0f), 2.5f);
  EXPECT_EQ(RemoteSettings::GetString("title"), "Skyramp");
  EXPECT_TRUE(RemoteSettings::GetBool("AdsOn", true));
  EXPECT_EQ(RemoteSettings::GetInt("huge", 7), 7);  // out of int range
  // The key exists although its string is unusable as a bool, so HasKey does not promise a typed
  // read.
  EXPECT_TRUE(RemoteSettings::HasKey("AdsOn"));
}

TEST(RemoteSettingsTest, AnAddressReplacesValuesKeyByKeyAndRaisesUpdated) {
  // Declared before the world and therefore destroyed after it, so the server outlasts any fetch
  // the world still runs.
  LocalJsonServer server;
  server.Respond(200, R"({"BannerView": false, "AdPriority1": 9})");
  SdkWorld w;
  BuildSettings::Set("sdk.remoteSettings.values", {{"AdPriority1", 2}, {"StaticAds", false}});
  // No fetch is requested below: with the address set, the first one starts by itself.
  BuildSettings::Set("sdk.remoteSettings.address", server.Url());
  RemoteSettings& settings = RemoteSettings::Current();
  int updates = 0;
  settings.Updated.Add([&updates] { ++updates; });
  EXPECT_EQ(RemoteSettings::GetInt("AdPriority1", 0), 2);  // until the answer arrives
  ASSERT_TRUE(RunUntil(w, [&updates] { return updates > 0; }));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(RemoteSettings::GetInt("AdPriority1", 0), 9);
  EXPECT_FALSE(RemoteSettings::GetBool("BannerView", true));
  // StaticAds is missing from the answer and keeps its settings value, which shows a merge and not
  // a wholesale replacement.
  EXPECT_FALSE(RemoteSettings::GetBool("StaticAds", true));

  // The same answer again changes nothing and raises nothing.
  settings.ForceUpdate();
  ASSERT_TRUE(RunUntil(w, [&settings] { return !settings.fetchPending(); }));
  // Extra frames give a wrongly raised Updated time to arrive before the count is checked.
  w.Frames(2);
  EXPECT_EQ(updates, 1);
  // The second request shows that ForceUpdate really asked the server again.
  EXPECT_EQ(server.requests(), 2);
}

}  // namespace
}  // namespace engine::test
