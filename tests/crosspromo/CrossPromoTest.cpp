/*
 * Runs the cross promotion handlers end to end against a local HTTP server, from descriptor
 * download through the picture cache on disk to the tile and its store link. The shared tests run
 * once per handler type, driven by a record of its file names, log prefix and flag. A test stocks
 * the server or the data directory, builds a tile, lets frames run until downloads go quiet, then
 * checks files, log lines, request counts and widgets. The updatesChecked flags are static and
 * outlive a test, so they must be reset around each one.
 */
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include <nlohmann/json.hpp>

#include "crosspromo/NativeAdsLinkHandler.h"
#include "crosspromo/SelfCrossPromotionHandler.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/crosspromo/PromoServer.h"
#include "tests/services/ServicesFixture.h"

namespace game::test {
namespace {

/// What a test needs to know about one handler type.
struct HandlerKind {
  std::string label;
  std::string descriptorFile;
  // The entry's index and ".png" follow this, so entry 0 of the Self kind is stored as
  // SelfCrossPromo_0.png.
  std::string picturePrefix;
  // The three native kinds share one prefix, so log lines alone cannot tell them apart; their file
  // names can.
  std::string logPrefix;
  std::function<CrossPromoHandler&(engine::GameObject&)> add;
  // Points at the handler class's static flag, so it is valid for the whole run and shared by all
  // handlers of that type.
  bool* updatesChecked;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in failure messages
// instead of the raw bytes of the record.
void PrintTo(const HandlerKind& kind, std::ostream* os) {
  *os << kind.label;
}

// Each flag pointer must belong to the same class that the lambda adds, or a test would check the
// flag of another handler.
const std::vector<HandlerKind> kKinds = {
    {"Self", "Halden_SelfCrossPromo.json", "SelfCrossPromo_", "SelfCrossPromo: ",
     [](engine::GameObject& o) -> CrossPromoHandler& {
       return o.AddComponent<SelfCrossPromotionHandler>();
     },
     &SelfCrossPromotionHandler::updatesChecked},
    {"GameLink2", "GameLink2_NativeAds.json", "Gamelink2NativeAds_", "NativeAds: ",
     [](engine::GameObject& o) -> CrossPromoHandler& { return o.AddComponent<GameLink2Handler>(); },
     &GameLink2Handler::updatesChecked},
    {"GameLink3", "GameLink3_NativeAds.json", "Gamelink3NativeAds_", "NativeAds: ",
     [](engine::GameObject& o) -> CrossPromoHandler& { return o.AddComponent<GameLink3Handler>(); },
     &GameLink3Handler::updatesChecked},
    {"Icon", "icon_Ads.json", "IconAds_", "NativeAds: ",
     [](engine::GameObject& o) -> CrossPromoHandler& { return o.AddComponent<IconLinkHandler>(); },
     &IconLinkHandler::updatesChecked},
};

/// A 1 × 1 grey PNG of one shade: small, and decodable as a picture from outside.
std::string Picture(unsigned char shade) {
  std::string png = "\x89PNG\r\n\x1a\n";
  // Appends one PNG chunk: data length, four-letter type, data and checksum. The length counts the
  // data alone, while the checksum covers the type as well.
  auto chunk = [&png](const char* type, const std::string& data) {
    const auto size = static_cast<std::uint32_t>(data.size());
    // PNG numbers are big-endian, so the top byte goes first: a length of 13 is written as 0, 0,
    // 0, 13.
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>(size >> shift));
    const std::string body = std::string(type, 4) + data;
    png += body;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>(crc >> shift));
  };
  // The length of 13 is given explicitly because the header holds zero bytes, and a plain C string
  // would end at the first one.
  chunk("IHDR", std::string("\0\0\0\1\0\0\0\1\x08\0\0\0\0", 13));
  // Each PNG row starts with a filter byte, here 0 for none, followed by the single grey sample.
  const Bytef row[2] = {0, shade};
  Bytef packed[64];
  // compress reads this as the room available and overwrites it with the bytes used, which is the
  // length the IDAT chunk then takes.
  uLongf packedSize = sizeof packed;
  compress(packed, &packedSize, row, sizeof row);
  chunk("IDAT", std::string(reinterpret_cast<const char*>(packed), packedSize));
  chunk("IEND", "");
  return png;
}

/// The 16-bit PNM that read past stb's buffer.
const std::string kHostilePicture("P5\n1 1\n65535\n\xff\xff", 15);

/// A tile as a scene holds it: the handler with its picture, play and close button.
struct Tile {
  // The pointers do not own anything: the objects belong to the engine's world, and all but root
  // itself sit on root or its children.
  CrossPromoHandler* handler = nullptr;
  engine::GameObject* root = nullptr;
  engine::GameObject* close = nullptr;
  engine::GameObject* coins = nullptr;
  engine::Image* image = nullptr;
  engine::Button* play = nullptr;
};

// Adds a promo server and tile helpers to the services fixture. GoogleTest builds a new fixture
// for each test and kind, so the server's routes and request counts start empty every time.
class CrossPromoTest : public ServicesTest, public ::testing::WithParamInterface<HandlerKind> {
 protected:
  // A flag left set by an earlier test would keep the next handler from asking for its descriptor,
  // so the reset comes before anything else.
  CrossPromoTest() {
    ResetCrossPromoForTests();
    engine::Application::Reset();
  }
  ~CrossPromoTest() override { ResetCrossPromoForTests(); }

  const HandlerKind& kind() const { return GetParam(); }
  std::string PictureName(int i) const { return kind().picturePrefix + std::to_string(i) + ".png"; }
  std::filesystem::path File(const std::string& name) const { return dataDir() / name; }
  bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
  // A file that does not exist reads as an empty string, so comparing it with real content fails
  // the check and does not throw.
  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(const std::string& name, const std::string& content) const {
    std::ofstream(File(name), std::ios::binary) << content;
  }

  /// A descriptor listing `count` games whose pictures the server holds at /v<version>/<i>.
  std::string Descriptor(int version, int count, bool serve = true) {
    // Only the Android list is filled. With serve false the entries still name picture addresses,
    // but nothing is registered there and a request would get a 404.
    std::string apps;
    for (int i = 0; i < count; ++i) {
      const std::string path = "/v" + std::to_string(version) + "/" + std::to_string(i) + ".png";
      // The shade encodes version and index, so entry 1 of version 2 is Picture(21). Stored bytes
      // thereby reveal which list a picture came from.
      if (serve) server.Serve(path, Picture(static_cast<unsigned char>(version * 10 + i)));
      apps += (i ? "," : "") + std::string("{\"AppTitle\":\"Game ") + std::to_string(i) +
              "\",\"IconUrl\":\"" + server.Url(path) + "\",\"Id\":\"com.example.game" +
              std::to_string(i) + "\"}";
    }
    return "{\"Version\":" + std::to_string(version) + ",\"AppsList-Android\":[" + apps +
           "],\"AppsList-iOS\":[]}";
  }

  // Close button and picture start hidden while the coins bar starts visible, so a change in
  // either is the handler's doing. The address and widgets are assigned after the component is
  // added but before any frame runs.
  Tile MakeTile(const std::string& url) {
    Tile tile;
    tile.root = &engine::GameObject::Create("PromoTile");
    auto child = [&tile](const char* name, bool active) -> engine::GameObject& {
      auto& object = engine::GameObject::Create(name);
      object.transform().SetParent(&tile.root->transform(), false);
      object.SetActive(active);
      return object;
    };
    tile.close = &child("Close", false);
    tile.coins = &child("CoinsBar", true);
    engine::GameObject& picture = child("PromoImage", false);
    tile.image = &picture.AddComponent<engine::Image>();
    tile.play = &child("Play", true).AddComponent<engine::Button>();
    tile.handler = &kind().add(*tile.root);
    // Many checks count the handler's log lines, so its logging has to be on.
    tile.handler->logOn = true;
    tile.handler->configFileUrl = url;
    tile.handler->PromoImage = *tile.image;
    tile.handler->PlayBtn = *tile.play;
    // The two handler families keep the close button in differently named fields, and only the
    // Self kind is given the coins bar.
    if (auto* self = dynamic_cast<SelfCrossPromotionHandler*>(tile.handler)) {
      self->closeBtn = *tile.close;
      self->coinsbar = *tile.coins;
    } else if (auto* native = dynamic_cast<NativeAdsLinkHandler*>(tile.handler)) {
      native->closeButton = *tile.close;
    }
    return tile;
  }

  /// Runs frames until no download has been pending for a few frames in a row.
  void Settle() {
    // A count of zero may just be the gap between the descriptor arriving and its pictures being
    // requested, so five idle frames in a row are needed and any pending download restarts the
    // count. The limit of 3000 frames ends the wait even if a download never finishes.
    int idle = 0;
    for (int frame = 0; frame < 3000 && idle < 5; ++frame) {
      w.Frames(1);
      if (engine::HttpClient::Shared().PendingCount() == 0) {
        ++idle;
      } else {
        idle = 0;
        // Frames here can run faster than real time, so a short real pause gives the server's
        // thread a chance to answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  }

  // All three conditions are needed, because a tile can be open with its picture object active and
  // still have no sprite.
  bool TileShown(const Tile& tile) const {
    return tile.close->activeSelf() && tile.image->gameObject().activeSelf() &&
           tile.image->sprite() != nullptr;
  }
  int Logged(const std::string& text) { return w.log().Count(kind().logPrefix + text); }
  int LoggedContaining(const std::string& text) {
    return w.log().CountContaining(kind().logPrefix + text);
  }

  PromoServer server;
};

TEST_P(CrossPromoTest, FirstStartDownloadsStoresAndShowsThenChecksNoMore) {
  const std::string descriptor = Descriptor(1, 2);
  server.Serve("/promo.json", descriptor);
  Tile tile = MakeTile(server.Url("/promo.json"));
  Settle();

  EXPECT_EQ(Logged("Descriptor downloaded"), 1);
  EXPECT_EQ(Logged("First time file load"), 1);
  EXPECT_EQ(Logged("data path: " + File(kind().descriptorFile).string()), 1);
  EXPECT_EQ(Read(kind().descriptorFile), descriptor);
  // Version 1 gives shades 10 and 11, so a swap of the two pictures would show up here.
  EXPECT_EQ(Read(PictureName(0)), Picture(10));
  EXPECT_EQ(Read(PictureName(1)), Picture(11));
  EXPECT_TRUE(*kind().updatesChecked);
  EXPECT_TRUE(TileShown(tile));
  // Only the Self handler was given a coins bar, so it alone can hide it when the tile shows.
  EXPECT_EQ(tile.coins->activeSelf(), kind().label != "Self");
  EXPECT_EQ(tile.play->onClick.listenerCount(), 1);
  // The shown entry is chosen at random, so the expected id is built from the index the handler
  // reports: 0 gives com.example.game0.
  EXPECT_EQ(tile.handler->id,
            "com.example.game" + std::to_string(tile.handler->randomNumberofApps));

  tile.play->onClick.Invoke();
  EXPECT_EQ(w.log().Count("Application.OpenURL: " + CrossPromoHandler::StoreLink(tile.handler->id)),
            1);

  // A second tile of the same type in this process shows the cache and asks for nothing.
  Tile again = MakeTile(server.Url("/promo.json"));
  Settle();
  EXPECT_TRUE(TileShown(again));
  EXPECT_EQ(server.RequestCount("/promo.json"), 1);
  // One descriptor and two pictures, all fetched by the first tile.
  EXPECT_EQ(server.TotalRequests(), 3);
}

// The server offers four entries under the stored version number 3. Only the version decides, so
// the longer list must be ignored.
TEST_P(CrossPromoTest, TheSameVersionChangesNoFile) {
  const std::string stored = Descriptor(3, 2);
  Write(kind().descriptorFile, stored);
  // Shades 1 and 2 differ from the 30 and 31 on the server, so a picture fetched by mistake would
  // be noticed.
  Write(PictureName(0), Picture(1));
  Write(PictureName(1), Picture(2));
  server.Serve("/promo.json", Descriptor(3, 4));
  Tile tile = MakeTile(server.Url("/promo.json"));
  Settle();

  EXPECT_EQ(Logged("Downloaded version is not new."), 1);
  EXPECT_EQ(Read(kind().descriptorFile), stored);
  EXPECT_EQ(Read(PictureName(0)), Picture(1));
  EXPECT_EQ(Read(PictureName(1)), Picture(2));
  EXPECT_FALSE(Exists(PictureName(2)));
  // The single request is the descriptor itself, which has to be fetched before versions can be
  // compared.
  EXPECT_EQ(server.TotalRequests(), 1);
  EXPECT_TRUE(TileShown(tile));
}

TEST_P(CrossPromoTest, ANewerListWithFewerEntriesDropsStalePicturesAndRefetchesTheRest) {
  // The old list is written without serving its pictures, so those can only come from the files
  // stored below.
  Write(kind().descriptorFile, Descriptor(1, 5, false));
  for (int i = 0; i < 5; ++i) Write(PictureName(i), Picture(static_cast<unsigned char>(i)));
  const std::string newer = Descriptor(2, 3);
  server.Serve("/promo.json", newer);
  Tile tile = MakeTile(server.Url("/promo.json"));
  Settle();

  EXPECT_EQ(Read(kind().descriptorFile), newer);
  for (int i = 0; i < 3; ++i) {
    // Shades 20 to 22 prove that the pictures under reused names were replaced; the old files held
    // 0 to 2.
    EXPECT_EQ(Read(PictureName(i)), Picture(static_cast<unsigned char>(20 + i))) << i;
    EXPECT_EQ(server.RequestCount("/v2/" + std::to_string(i) + ".png"), 1) << i;
  }
  EXPECT_FALSE(Exists(PictureName(3)));
  EXPECT_FALSE(Exists(PictureName(4)));
  ASSERT_TRUE(TileShown(tile));
  // The old list had five entries, so an index of 3 or 4 kept from it would point past the end of
  // the new one.
  EXPECT_LT(tile.handler->randomNumberofApps, 3);
  // The button opens only the entry shown now, not the one of the first display as well.
  EXPECT_EQ(tile.play->onClick.listenerCount(), 1);
  tile.play->onClick.Invoke();
  EXPECT_EQ(w.log().CountContaining("Application.OpenURL: "), 1);
  EXPECT_EQ(w.log().Count("Application.OpenURL: " + CrossPromoHandler::StoreLink(tile.handler->id)),
            1);
}

TEST_P(CrossPromoTest, NoNetworkOnFirstStartCreatesNoFileAndShowsNothing) {
  // A port without a listener makes the connection fail at once, so the test does not depend on
  // the machine being offline.
  Tile tile = MakeTile("http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/promo.json");
  Settle();
  EXPECT_EQ(LoggedContaining("WWW error: "), 1);
  EXPECT_FALSE(Exists(kind().descriptorFile));
  EXPECT_FALSE(tile.close->activeSelf());
  EXPECT_FALSE(tile.image->gameObject().activeSelf());
  EXPECT_TRUE(tile.coins->activeSelf());
  EXPECT_EQ(tile.play->onClick.listenerCount(), 0);
}

TEST_P(CrossPromoTest, AnEmptyListShowsNoTile) {
  // This is a valid descriptor with no entries, unlike a missing Android list, which counts as a
  // parse error.
  server.Serve("/promo.json", "{\"Version\":4,\"AppsList-Android\":[]}");
  Tile tile = MakeTile(server.Url("/promo.json"));
  Settle();
  EXPECT_FALSE(tile.close->activeSelf());
  EXPECT_FALSE(tile.image->gameObject().activeSelf());
  EXPECT_TRUE(tile.coins->activeSelf());
  EXPECT_EQ(tile.play->onClick.listenerCount(), 0);
  EXPECT_EQ(server.TotalRequests(), 1);
}

TEST_P(CrossPromoTest, AMalformedDownloadIsLoggedAndNothingIsWritten) {
  // The bodies fail in different ways: JSON that is cut off, valid JSON that is an array and not
  // an object, and an object without the Android list.
  for (const std::string body : {"{\"Version\": 2, \"AppsList-Android\": [", "[1, 2]",
                                 "{\"Version\": 2, \"AppsList-iOS\": []}"}) {
    SCOPED_TRACE(body);
    // Flag and log are cleared for each body, so a count of 1 belongs to the current one alone.
    ResetCrossPromoForTests();
    w.log().Clear();
    server.Serve("/promo.json", body);
    Tile tile = MakeTile(server.Url("/promo.json"));
    Settle();
    EXPECT_EQ(Logged("Json parse error"), 1);
    EXPECT_EQ(Logged("Error parsing downloaded descriptor file"), 1);
    EXPECT_FALSE(Exists(kind().descriptorFile));
    EXPECT_FALSE(tile.close->activeSelf());
    // Without this the tile of one round would still be alive while the next one runs.
    engine::Object::Destroy(*tile.root);
  }
}

TEST_P(CrossPromoTest, AnUnreadableStoredDescriptorIsDroppedAndLoadedAfresh) {
  Write(kind().descriptorFile, "{ this is not json");
  // Shade 99 is not on the server, so finding shade 10 under this name later proves that the file
  // was replaced.
  Write(PictureName(0), Picture(99));  // belongs to whatever list was there before
  const std::string descriptor = Descriptor(1, 1);
  server.Serve("/promo.json", descriptor);
  Tile tile = MakeTile(server.Url("/promo.json"));
  Settle();

  EXPECT_EQ(Logged("Json parse error"), 1);
  EXPECT_EQ(LoggedContaining("Stored descriptor unreadable"), 1);
  EXPECT_EQ(Logged("First time file load"), 1);
  // An unreadable file must lead to a first-time load and not carry on with an empty descriptor.
  EXPECT_EQ(Logged("desciptor is NULL"), 0);
  EXPECT_EQ(Read(kind().descriptorFile), descriptor);
  EXPECT_EQ(Read(PictureName(0)), Picture(10));
  EXPECT_TRUE(TileShown(tile));
}

TEST_P(CrossPromoTest, PicturesOverTheSizeCapOrOffTheWebAreRefused) {
  // The cap lies between the two served bodies: 5000 bytes are over it, while the tiny PNG is far
  // below.
  engine::BuildSettings::Set("crossPromo.maxPictureBytes", 1000);
  server.Serve("/big.png", std::string(5000, 'x'));
  server.Serve("/ok.png", Picture(7));
  server.Serve("/promo.json",
               "{\"Version\":1,\"AppsList-Android\":["
               "{\"AppTitle\":\"Big\",\"IconUrl\":\"" +
                   server.Url("/big.png") +
                   "\",\"Id\":\"a\"},"
                   "{\"AppTitle\":\"Local\",\"IconUrl\":\"file:///etc/passwd\",\"Id\":\"b\"},"
                   "{\"AppTitle\":\"Fine\",\"IconUrl\":\"" +
                   server.Url("/ok.png") + "\",\"Id\":\"c\"}]}");
  Tile tile = MakeTile(server.Url("/promo.json"));
  Settle();

  EXPECT_EQ(Logged("WWW error: response too large"), 1);
  EXPECT_EQ(LoggedContaining("WWW error: refused picture address"), 1);
  // One line for the oversized picture and one for the refused address.
  EXPECT_EQ(Logged("Failded to load image"), 2);
  EXPECT_FALSE(Exists(PictureName(0)));
  EXPECT_FALSE(Exists(PictureName(1)));
  // Entries keep their index when earlier ones fail, so the third is stored under 2 and not moved
  // up to 0.
  EXPECT_EQ(Read(PictureName(2)), Picture(7));
  // The descriptor, the oversized picture and the good one reach the server; the file address does
  // not.
  EXPECT_EQ(server.TotalRequests(), 3);
  // The tile still shows; an entry without a picture shows no sprite.
  EXPECT_TRUE(tile.close->activeSelf());
  EXPECT_EQ(tile.image->sprite() != nullptr, tile.handler->randomNumberofApps == 2);
}

TEST_P(CrossPromoTest, TheStoreLinkCarriesTheIdEncodedAndTheGameNeverPromotesItself) {
  engine::BuildSettings::Set("application.identifier", "com.skyramp.self");
  engine::BuildSettings::Set("platform.storeWebAddress",
                             "https://store.example/store/apps/details?id=");
  server.Serve("/p.png", Picture(1));
  server.Serve("/promo.json",
               "{\"Version\":1,\"AppsList-Android\":["
               "{\"IconUrl\":\"" +
                   server.Url("/p.png") +
                   "\",\"Id\":\"com.skyramp.self\"},"
                   "{\"IconUrl\":\"" +
                   server.Url("/p.png") + "\",\"Id\":\"x&id=evil #/../\"}]}");
  Tile tile = MakeTile(server.Url("/promo.json"));
  Settle();
  ASSERT_TRUE(TileShown(tile));
  // Entry 0 carries the game's own identifier and is passed over, which leaves index 1 as the only
  // choice.
  EXPECT_EQ(tile.handler->randomNumberofApps, 1);
  tile.play->onClick.Invoke();
  // Reserved characters are escaped one by one: & becomes %26, = becomes %3D, the space %20, # %23
  // and / %2F, while the dots stay. Unescaped, the id would add a second query parameter and a
  // fragment to the link.
  EXPECT_EQ(w.log().Count("Application.OpenURL: https://store.example/store/apps/"
                          "details?id=x%26id%3Devil%20%23%2F..%2F"),
            1);
}

TEST_P(CrossPromoTest, ACachedPictureThatDoesNotDecodeIsDeletedWithOneLine) {
  Write(kind().descriptorFile, Descriptor(1, 1, false));
  Write(PictureName(0), kHostilePicture);
  // The same version again means no new pictures are fetched, so the stored file is the only one
  // the handler can try.
  server.Serve("/promo.json", Descriptor(1, 1, false));
  Tile tile = MakeTile(server.Url("/promo.json"));
  Settle();

  // The first check looks for the phrase without the prefix, so a second report from anywhere else
  // in the log would fail it too.
  EXPECT_EQ(w.log().CountContaining("not decoded"), 1);
  EXPECT_EQ(
      Logged("Picture " + PictureName(0) + " not decoded (not a PNG or JPEG picture); deleted it"),
      1);
  EXPECT_FALSE(Exists(PictureName(0)));
  EXPECT_FALSE(tile.close->activeSelf());
  EXPECT_FALSE(tile.image->gameObject().activeSelf());
  EXPECT_EQ(tile.play->onClick.listenerCount(), 0);
}

TEST_P(CrossPromoTest, DownloadedPicturesThatDoNotDecodeAreNamedWithTheirReasonAndDeleted) {
  server.Serve("/bad.png", kHostilePicture);
  // Forty bytes hold the 8-byte signature, the 25-byte header chunk and 7 bytes of the next one.
  // The data is thus still recognised as PNG but ends in the middle of a chunk, which gives a
  // different reason from the first picture.
  server.Serve("/cut.png", Picture(6).substr(0, 40));
  server.Serve("/promo.json",
               "{\"Version\":1,\"AppsList-Android\":["
               "{\"IconUrl\":\"" +
                   server.Url("/bad.png") +
                   "\",\"Id\":\"a\"},"
                   "{\"IconUrl\":\"" +
                   server.Url("/cut.png") + "\",\"Id\":\"b\"}]}");
  Tile tile = MakeTile(server.Url("/promo.json"));
  Settle();

  EXPECT_EQ(
      Logged("Picture " + PictureName(0) + " not decoded (not a PNG or JPEG picture); deleted it"),
      1);
  EXPECT_EQ(Logged("Picture " + PictureName(1) +
                   " not decoded (PNG: read beyond end of data); deleted it"),
            1);
  EXPECT_FALSE(Exists(PictureName(0)));
  EXPECT_FALSE(Exists(PictureName(1)));
  // Both pictures arrive in full as far as HTTP is concerned; they are turned down only when
  // decoded.
  EXPECT_EQ(server.TotalRequests(), 3);
  EXPECT_FALSE(tile.close->activeSelf());
  EXPECT_FALSE(tile.image->gameObject().activeSelf());
  EXPECT_TRUE(tile.coins->activeSelf());
}

TEST_P(CrossPromoTest, OnlyTheFirstEntriesOfALongListAreUsed) {
  // 8 << 20 is 8 MiB, ample for 80 entries, so the list is limited by its entry count and not by
  // its size.
  engine::BuildSettings::Set("crossPromo.maxDescriptorBytes", 8 << 20);
  server.Serve("/promo.json", Descriptor(1, 80));
  Tile tile = MakeTile(server.Url("/promo.json"));
  Settle();

  EXPECT_EQ(server.TotalRequests(), 1 + static_cast<int>(kMaxCrossPromoEntries));
  // Indices start at 0, so a limit of fifty entries makes 49 the last picture stored.
  EXPECT_TRUE(Exists(PictureName(49)));
  EXPECT_FALSE(Exists(PictureName(50)));
  ASSERT_TRUE(TileShown(tile));
  EXPECT_LT(tile.handler->randomNumberofApps, 50);
}

TEST_P(CrossPromoTest, RefusedPictureAddressesAreLoggedOncePerDownload) {
  server.Serve("/ok.png", Picture(3));
  std::string apps = "{\"IconUrl\":\"" + server.Url("/ok.png") + "\",\"Id\":\"ok\"}";
  // Together with the good entry this makes exactly fifty, so none of the 49 refused addresses is
  // dropped by the entry limit before it is looked at.
  for (int i = 1; i < 50; ++i) apps += ",{\"IconUrl\":\"file:///etc/passwd\",\"Id\":\"x\"}";
  server.Serve("/promo.json", "{\"Version\":1,\"AppsList-Android\":[" + apps + "]}");
  Tile tile = MakeTile(server.Url("/promo.json"));
  Settle();

  EXPECT_EQ(LoggedContaining("WWW error: refused picture address"), 1);
  // The 49 refusals also share a single failure line.
  EXPECT_EQ(Logged("Failded to load image"), 1);
  // Only the descriptor and the good picture are requested.
  EXPECT_EQ(server.TotalRequests(), 2);
  ASSERT_TRUE(TileShown(tile));
  EXPECT_EQ(tile.handler->id, "ok");
}

// The label becomes part of the test name, so it must be unique and may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Handlers, CrossPromoTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return info.param.label; });

// This runs on the plain services fixture, with all handler types alive at once, so it does its
// own reset before and after.
TEST_F(ServicesTest, EachHandlerTypeKeepsItsOwnFilesAndCheck) {
  ResetCrossPromoForTests();
  PromoServer server;
  server.Serve("/a.png", Picture(3));
  server.Serve("/list.json", "{\"Version\":1,\"AppsList-Android\":[{\"IconUrl\":\"" +
                                 server.Url("/a.png") + "\",\"Id\":\"g\"}]}");
  for (const HandlerKind& kind : kKinds) {
    auto& handler = kind.add(engine::GameObject::Create(kind.label));
    // All handlers get the same address, so a flag or file shared between two types would show up
    // as a missing request or file.
    handler.configFileUrl = server.Url("/list.json");
  }
  // Four handlers each fetch one list and one picture, which makes eight requests; the frame limit
  // keeps a failure from looping forever.
  for (int frame = 0; frame < 600 && server.TotalRequests() < 8; ++frame) {
    w.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The server counts a request before the handler has dealt with the answer, so a few more frames
  // let the last picture be stored.
  w.Frames(5);
  EXPECT_EQ(server.RequestCount("/list.json"), 4);
  for (const HandlerKind& kind : kKinds) {
    EXPECT_TRUE(*kind.updatesChecked) << kind.label;
    EXPECT_TRUE(std::filesystem::exists(dataDir() / kind.descriptorFile)) << kind.label;
    EXPECT_TRUE(std::filesystem::exists(dataDir() / (kind.picturePrefix + "0.png"))) << kind.label;
  }
  ResetCrossPromoForTests();
}

}  // namespace
}  // namespace game::test
