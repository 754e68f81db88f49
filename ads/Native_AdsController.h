#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StaticResets.h"

namespace engine {
class GameObject;
class RawImage;
class Text;
}  // namespace engine

namespace game {

/// Controller of a native-advertisement panel. Nothing fills or shows the panel in this game:
/// it hides the panel whenever it is enabled.
class Native_AdsController : public engine::Component {
 public:
  enum class AdStatus { FirstCall, Loaded, Progress, Failed };

  bool unifiedNativeAdLoaded = false;
  engine::Handle<engine::RawImage> iconTexture;
  engine::Handle<engine::RawImage> mainImage;
  engine::Handle<engine::RawImage> adChoice;
  engine::Handle<engine::Text> headline;
  engine::Handle<engine::Text> text_btn;
  engine::Handle<engine::Text> mainBodyText;
  engine::Handle<engine::GameObject> installButton;
  AdStatus adStatus = AdStatus::FirstCall;
  /// The native ad-unit identifier (a setting; `AdsIds_Korvel` overwrites it at start-up).
  static inline std::string nativeAdsID;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] { nativeAdsID.clear(); });
  std::vector<engine::Handle<engine::GameObject>> imageObjs;
  engine::Handle<engine::GameObject> nativePanel;

  void Awake() override;
  void OnEnable() override;

  /// Has no effect.
  void RequestNativeAd() {}
};

}  // namespace game
