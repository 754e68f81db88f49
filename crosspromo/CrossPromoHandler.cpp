/*
 * Takes a promotion tile from a stored or downloaded list to a clickable picture. Start shows the
 * stored list through updateUI, which fetches missing pictures, calls ShowEntry and then may look
 * for a newer list; with no usable stored list it downloads one at once. A downloaded list goes
 * through DownloadDescriptor, the subclass's RunReplace and ReplaceSequence, which stores it and
 * comes back to updateUI. The steps share currentDesc, and a picture file is tied to its entry
 * only by index, so list and pictures have to change together.
 */
#include "crosspromo/CrossPromoHandler.h"

#include <utility>
#include <vector>

#include "crosspromo/NativeAdsLinkHandler.h"
#include "crosspromo/SelfCrossPromotionHandler.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/net/NetworkPump.h"
#include "engine/net/Url.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/UntrustedImage.h"
#include "engine/storage/DataDirectory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float kPicturePixelsPerUnit = 40.0f;
constexpr std::string_view kDefaultStorePage =
    "https://store.skyramp.example/store/apps/details?id=";

// A setting of zero or less falls back, since a negative int cast to std::size_t would become a
// huge cap. The fallback itself is not checked and has to be positive.
std::size_t SizeCap(std::string_view setting, int fallback) {
  const int value = engine::BuildSettings::GetInt(setting, fallback);
  return static_cast<std::size_t>(value > 0 ? value : fallback);
}

std::size_t PictureSizeCap() {
  return SizeCap("crossPromo.maxPictureBytes", 2 << 20);
}

const engine::DataDirectory& Directory() {
  return engine::DataDirectory::Current();
}

}  // namespace

// Both arguments are only referred to: the text behind the views in files and the flag have to
// outlive the handler. The subclasses pass string literals and a static flag of their own class,
// which is how instances of one type share it.
CrossPromoHandler::CrossPromoHandler(CrossPromoFiles files, bool& updatesChecked)
    : files_(files), updatesChecked_(updatesChecked) {}

// With the prefix "IconAds_", index 3 gives "IconAds_3.png". The name says nothing about the game,
// so the file goes stale when another list puts a different game at that index.
std::string CrossPromoHandler::PictureFileName(int index) const {
  return std::string(files_.picturePrefix) + std::to_string(index) + ".png";
}

std::string CrossPromoHandler::StoreLink(std::string_view appId) {
  // The identifier comes from a download: encoded, it cannot add query keys or leave the page.
  return engine::BuildSettings::GetString("platform.storeWebAddress", kDefaultStorePage) +
         engine::UrlEncode(appId);
}

void CrossPromoHandler::Log(std::string_view message) const {
  if (logOn) engine::Debug::Log(std::string(files_.logPrefix) + std::string(message));
}

void CrossPromoHandler::LogError(std::string_view message) const {
  engine::Debug::LogError(std::string(files_.logPrefix) + std::string(message));
}

std::optional<CrossPromoDescriptor> CrossPromoHandler::Parse(std::string_view text) const {
  std::string error;
  std::optional<CrossPromoDescriptor> descriptor = ParseCrossPromoDescriptor(text, error);
  if (!descriptor) LogError("Json parse error");
  return descriptor;
}

void CrossPromoHandler::Start() {
  const engine::DataDirectory& dir = Directory();
  if (dir.Exists(files_.descriptorFile)) {
    std::optional<std::string> text = dir.ReadAllText(files_.descriptorFile);
    currentDesc = text ? Parse(*text) : std::nullopt;
    if (currentDesc) {
      StartCoroutine(updateUI(false));
    } else {
      // An unreadable cache must not disable the tile for good: drop it and load afresh.
      LogError("Stored descriptor unreadable, deleted: " + std::string(files_.descriptorFile));
      dir.Delete(files_.descriptorFile);
      pictureCacheStale_ = true;
      checkForUpdates();
    }
  } else {
    checkForUpdates();
  }
  if (const auto path = dir.PathFor(files_.descriptorFile)) Log("data path: " + path->string());
}

void CrossPromoHandler::OnDestroy() {
  pending_.Cancel();
  if (PlayBtn && playListener_ != 0 && listenedButton_ == PlayBtn) {
    PlayBtn->onClick.RemoveListener(playListener_);
  }
}

// The flag is set before the answer is known, so a failed download counts as a check too. Start
// comes here whatever the flag says when there is no usable stored list.
void CrossPromoHandler::checkForUpdates() {
  updatesChecked_ = true;
  StartCoroutine(DownloadDescriptor());
}

engine::Sequence CrossPromoHandler::Download(std::string url, engine::HttpKind kind,
                                             std::size_t maxBytes, engine::HttpResult* out) {
  engine::World::Current().Get<engine::NetworkPump>();
  engine::HttpRequestOptions options;
  options.maxBytes = maxBytes;
  options.totalTimeoutMs = engine::BuildSettings::GetInt("crossPromo.timeoutMs", 15'000);
  // Stays empty until the callback fills it. The callback holds its own share, so a late answer
  // has somewhere valid to go even after this sequence is gone.
  auto result = std::make_shared<std::optional<engine::HttpResult>>();
  pending_ = engine::HttpClient::Shared().Get(
      url, kind, [result](engine::HttpResult r) { *result = std::move(r); }, options);
  // A named awaiter: g++ 12 destroys a local captured by a lambda written inside co_await.
  engine::WaitUntil answered{[result] { return result->has_value(); }};
  co_await answered;

  // A failed result is handed over like a good one, so callers have to test ok themselves.
  if (!(*result)->ok) LogError("WWW error: " + (*result)->error);
  *out = std::move(**result);
}

engine::Sequence CrossPromoHandler::DownloadDescriptor() {
  engine::HttpResult result;
  co_await Download(configFileUrl, engine::HttpKind::Text,
                    SizeCap("crossPromo.maxDescriptorBytes", 256 << 10), &result);
  if (!result.ok) co_return;
  Log("Descriptor downloaded");
  co_await RunReplace(std::move(result.text));
}

// Not a coroutine itself: the text is put in replaceText_ at the call, and ReplaceSequence takes
// it from there when it runs.
engine::Sequence CrossPromoHandler::ReplaceDescriptor(std::string text) {
  replaceText_ = std::move(text);
  return ReplaceSequence();
}

engine::Sequence CrossPromoHandler::ReplaceSequence() {
  // Runs as soon as it is awaited, before anything else can set the text again.
  const std::string text = std::move(replaceText_);
  replaceText_.clear();
  std::optional<CrossPromoDescriptor> downloaded = Parse(text);
  if (!downloaded) {
    LogError("Error parsing downloaded descriptor file");
    co_return;
  }

  const engine::DataDirectory& dir = Directory();
  bool forceReplace = false;
  if (dir.Exists(files_.descriptorFile) && currentDesc) {
    // An equal version is dropped as well: with 3 stored, a downloaded 3 changes nothing and a 4
    // replaces it. Lists without a version count as 0, so one of them does not replace another.
    if (currentDesc->Version >= downloaded->Version) {
      Log("Downloaded version is not new.");
      co_return;
    }
    // Removes pictures past the end of the new list: with 5 entries before and 3 now, files 3 and
    // 4 go. The lower indexes are fetched again through forceReplace, as they may now stand for
    // other games.
    for (int i = downloaded->AppsCount; i < currentDesc->AppsCount; ++i) {
      if (dir.Exists(PictureFileName(i))) dir.Delete(PictureFileName(i));
    }
    forceReplace = true;
  } else {
    Log("First time file load");
    forceReplace = pictureCacheStale_;
    pictureCacheStale_ = false;
  }

  if (!dir.WriteAllText(files_.descriptorFile, text)) {
    LogError("Cannot write " + std::string(files_.descriptorFile));
  }
  currentDesc = std::move(downloaded);
  co_await updateUI(forceReplace);
}

engine::Sequence CrossPromoHandler::DownloadPicture(int index, bool* ok) {
  *ok = false;
  const std::string url = currentDesc->Items[static_cast<std::size_t>(index)].IconUrl;
  engine::HttpResult result;
  co_await Download(url, engine::HttpKind::Bytes, PictureSizeCap(), &result);
  if (result.ok) *ok = Directory().WriteAllBytes(PictureFileName(index), result.bytes);
}

engine::Sequence CrossPromoHandler::updateUI(bool forceReplace) {
  if (!currentDesc) {
    LogError("desciptor is NULL");
    co_return;
  }
  const engine::DataDirectory& dir = Directory();
  bool refusalLogged = false;
  for (int i = 0; i < static_cast<int>(currentDesc->Items.size()); ++i) {
    if (!forceReplace && dir.Exists(PictureFileName(i))) continue;
    // The address comes from a download: only web addresses are fetched, under the size cap.
    // Refused ones are skipped here rather than in a nested sequence, which would end at once and
    // cost a stack frame per entry where the compiler makes no tail call. The first one refused
    // in a pass is logged.
    const std::string& url = currentDesc->Items[static_cast<std::size_t>(i)].IconUrl;
    if (!engine::IsHttpUrl(url)) {
      if (!refusalLogged) {
        LogError("WWW error: refused picture address " + engine::UrlForLog(url));
        LogError("Failded to load image");
      }
      refusalLogged = true;
      continue;
    }
    bool ok = false;
    co_await DownloadPicture(i, &ok);
    if (!ok) LogError("Failded to load image");
  }

  ShowEntry();

  // A pass that follows a download finds the flag already set by checkForUpdates, so the two do
  // not keep starting each other.
  if (!forceReplace && !updatesChecked_) checkForUpdates();
}

void CrossPromoHandler::HideTile() {
  // tileShown_ has to be passed on before it is cleared below, as the subclass may use it to
  // decide whether to bring back what the tile covered.
  HideTileFrame(tileShown_);
  if (PromoImage) PromoImage->gameObject().SetActive(false);
  if (PlayBtn && playListener_ != 0 && listenedButton_ == PlayBtn) {
    PlayBtn->onClick.RemoveListener(playListener_);
  }
  playListener_ = 0;
  tileShown_ = false;
}

void CrossPromoHandler::ShowEntry() {
  // The running game is never promoted to itself: choose among the other entries.
  const std::string own = engine::Application::identifier();
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(currentDesc->Items.size()); ++i) {
    if (currentDesc->Items[static_cast<std::size_t>(i)].Id != own) candidates.push_back(i);
  }
  if (candidates.empty()) {
    Log(currentDesc->Items.empty() ? "No entries to show" : "Only this game is listed");
    HideTile();
    return;
  }

  // Only an entry whose picture decodes is shown; a failed download was logged when it failed.
  std::erase_if(candidates, [this](int i) { return !Directory().Exists(PictureFileName(i)); });
  std::shared_ptr<engine::Sprite> sprite;
  // Draws without putting back until a picture loads. From candidates {0, 2, 3}, pick 1 tries
  // entry 2; if that fails, {0, 3} are left, so the loop ends after at most one try per candidate.
  while (!sprite && !candidates.empty()) {
    const auto pick =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
    randomNumberofApps = candidates[pick];
    sprite = LoadPictureSprite(randomNumberofApps);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  if (!sprite) {
    Log("No entry has a picture to show");
    HideTile();
    return;
  }
  id = currentDesc->Items[static_cast<std::size_t>(randomNumberofApps)].Id;

  ShowTileFrame();
  tileShown_ = true;
  if (PromoImage) {
    PromoImage->gameObject().SetActive(true);
    PromoImage->SetSprite(std::move(sprite));
  }

  // One listener for the entry shown now; an earlier display's entry must not open as well.
  if (listenedButton_ && playListener_ != 0) listenedButton_->onClick.RemoveListener(playListener_);
  playListener_ = 0;
  listenedButton_ = PlayBtn;
  if (PlayBtn) {
    // The link is built now and copied into the listener, so a click does not read the handler or
    // currentDesc.
    const std::string link = StoreLink(id);
    playListener_ = PlayBtn->onClick.AddListener([link] { engine::Application::OpenURL(link); });
  }
}

std::shared_ptr<engine::Sprite> CrossPromoHandler::LoadPictureSprite(int index) const {
  const std::string name = PictureFileName(index);
  const std::optional<std::vector<std::uint8_t>> bytes = Directory().ReadAllBytes(name);
  if (!bytes) {
    LogError("Picture not available: " + name);
    return nullptr;
  }
  // The picture came from a server: decoded as untrusted, and a bad one is not kept to fail
  // again at every start.
  engine::UntrustedImageLimits limits;
  limits.maxBytes = PictureSizeCap();
  engine::DecodeResult decoded = engine::DecodeUntrustedImage(*bytes, limits);
  if (!decoded) {
    // Deleting the file also makes the next unforced updateUI fetch this picture again, since that
    // pass looks only at whether the file exists.
    const bool deleted = Directory().Delete(name);
    LogError("Picture " + name + " not decoded (" + decoded.error + ")" +
             (deleted ? "; deleted it" : ""));
    return nullptr;
  }
  const auto& texture = decoded.texture;
  const engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()),
                           static_cast<float>(texture->height())};
  texture->SetWrapMode(engine::TextureWrapMode::Clamp);
  return engine::Sprite::Create(texture, whole, engine::Vector2{0.5f, 0.5f}, kPicturePixelsPerUnit);
}

// Each concrete handler type has its own static flag, so a new type needs its own line here.
void ResetCrossPromoForTests() {
  SelfCrossPromotionHandler::updatesChecked = false;
  GameLink2Handler::updatesChecked = false;
  GameLink3Handler::updatesChecked = false;
  IconLinkHandler::updatesChecked = false;
}

}  // namespace game
