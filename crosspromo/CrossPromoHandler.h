#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "crosspromo/CrossPromoDescriptor.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/net/HttpClient.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// What tells the four promotion handlers apart: their cache files and log prefix.
struct CrossPromoFiles {
  /// Descriptor file in the data directory.
  std::string_view descriptorFile;
  /// Picture file of entry i: prefix + i + ".png".
  std::string_view picturePrefix;
  /// Prefix of every log line.
  std::string_view logPrefix;
};

/// A promotion tile: downloads a descriptor of the maker's other games, caches it and the
/// pictures in the data directory, shows one random entry and opens its store page when played.
/// Looks for a newer descriptor once per process and handler type.
class CrossPromoHandler : public engine::Component {
 public:
  using CrossPromoDescriptor = game::CrossPromoDescriptor;
  using AppItem = game::AppItem;

  /// Progress messages are logged only when set (errors always are).
  bool logOn = false;
  /// Address of the descriptor.
  std::string configFileUrl;
  engine::Handle<engine::Image> PromoImage;
  engine::Handle<engine::Button> PlayBtn;
  std::optional<CrossPromoDescriptor> currentDesc;
  /// Index of the entry shown.
  int randomNumberofApps = 0;
  /// Store identifier of the entry shown.
  std::string id;

  void Start() override;
  void OnDestroy() override;

  const CrossPromoFiles& files() const { return files_; }
  std::string PictureFileName(int index) const;
  /// The store's app-details page for `appId`: "platform.storeWebAddress" (which ends in
  /// "details?id=") followed by the id URL-encoded.
  static std::string StoreLink(std::string_view appId);
  /// Decodes a cached picture into a sprite (centre pivot, 40 pixels per unit); nothing, with a
  /// log line, when the file is missing or does not decode (then it is deleted as well).
  std::shared_ptr<engine::Sprite> LoadPictureSprite(int index) const;

  /// Descriptor check: marks this handler type as checked and downloads the descriptor.
  void checkForUpdates();
  /// Display sequence: fetches the missing (or, forced, all) pictures and shows a random entry.
  engine::Sequence updateUI(bool forceReplace);

 protected:
  CrossPromoHandler(CrossPromoFiles files, bool& updatesChecked);

  /// The handler's own replace sequence (named as in its scene data).
  virtual engine::Sequence RunReplace(std::string text) = 0;
  /// Close button on (and, for the main tile, the coin bar off).
  virtual void ShowTileFrame() = 0;
  /// Close button off; `wasShown` when the tile was showing before (the coin bar comes back).
  virtual void HideTileFrame(bool wasShown) = 0;

  /// Replace sequence: parses a downloaded descriptor and, when newer, stores it and shows it.
  engine::Sequence ReplaceDescriptor(std::string text);

 private:
  engine::Sequence DownloadDescriptor();
  engine::Sequence ReplaceSequence();
  engine::Sequence DownloadPicture(int index, bool* ok);
  std::optional<CrossPromoDescriptor> Parse(std::string_view text) const;
  void Log(std::string_view message) const;
  void LogError(std::string_view message) const;
  void ShowEntry();
  void HideTile();
  /// Fetches `url` under the size cap and waits for the answer; a failure is logged.
  engine::Sequence Download(std::string url, engine::HttpKind kind, std::size_t maxBytes,
                            engine::HttpResult* out);

  CrossPromoFiles files_;
  bool& updatesChecked_;
  /// Set when an unreadable stored descriptor was dropped: its pictures may belong to another
  /// list, so the next load fetches them all.
  bool pictureCacheStale_ = false;
  engine::Handle<engine::Button> listenedButton_;
  int playListener_ = 0;
  bool tileShown_ = false;
  engine::HttpRequest pending_;
  std::string replaceText_;
};

/// Forgets that any handler type checked for updates; tests only.
void ResetCrossPromoForTests();

}  // namespace game
