#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Subsystem.h"
#include "engine/sdk/AdFormatBehaviour.h"
#include "engine/sdk/SdkEvent.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

class AppOpenAdSdk;
class FullScreenAdCard;

/// Why an app-open ad could not load or show.
struct AdError {
  static constexpr int kInternal = 0;
  static constexpr int kInvalidRequest = 1;
  static constexpr int kNetwork = 2;
  static constexpr int kNoFill = 3;
  static constexpr int kAlreadyUsed = 4;
  static constexpr int kNotReady = 5;

  int code = kInternal;
  std::string message;

  const std::string& GetMessage() const { return message; }
};

/// The value an impression earned (the paid event).
struct AdValue {
  std::string currencyCode = "USD";
  std::int64_t valueMicros = 0;
};

enum class ScreenOrientation { Portrait, Landscape };

/// Targeting of a load; the stand-in needs nothing from it.
struct AdRequest {};

/// One loaded app-open ad. It can be shown once; its events are delivered on the main thread.
/// Opened, impression and paid arrive before the application pauses for it (the game reads them
/// to know an ad covers it); closed and failed-to-show arrive after the resume.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
 public:
  AppOpenAd(std::string adUnitId, ScreenOrientation orientation);

  const std::string& adUnitId() const { return adUnitId_; }
  ScreenOrientation orientation() const { return orientation_; }
  /// True until the ad has been shown (or failed to show).
  bool CanShowAd() const { return !used_; }
  /// Puts the ad on screen from the next frame; a used ad reports failed-to-show instead, and so
  /// does one asked to show while another full-screen ad covers the game (it stays unused).
  void Show();

  SdkEvent<> OnAdFullScreenContentOpened;
  SdkEvent<> OnAdImpressionRecorded;
  SdkEvent<> OnAdClicked;
  SdkEvent<> OnAdFullScreenContentClosed;
  SdkEvent<const AdError&> OnAdFullScreenContentFailed;
  SdkEvent<const AdValue&> OnAdPaid;

 private:
  friend class AppOpenAdSdk;
  std::string adUnitId_;
  ScreenOrientation orientation_;
  bool used_ = false;
};

/// Stand-in for the SDK of app-open ads ("sdk.ads.appOpen" gives fill, latency, length and
/// faults; "sdk.ads.appOpen.paidMicros" the value reported by the paid event).
class AppOpenAdSdk final : public Subsystem {
 public:
  using InitCallback = std::function<void()>;
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const AdError* error)>;

  AppOpenAdSdk();
  ~AppOpenAdSdk() override;

  static AppOpenAdSdk& Current();
  /// The current world's SDK if it exists (never creates it; for teardown paths).
  static AppOpenAdSdk* Find();

  int order() const override { return 8; }
  void BeginFrame() override;

  /// Starts the SDK; `onComplete` runs on a later frame. Later calls only call back again.
  void Initialize(InitCallback onComplete);
  bool initialised() const { return initialised_; }
  /// Loads an ad for the unit; the callback gets the ad, or nothing and the error, after the
  /// load latency. Loading before Initialize fails with kInternal.
  void Load(std::string_view adUnitId, ScreenOrientation orientation, const AdRequest& request,
            LoadCallback callback);

  // Controllable test mode.
  AdFormatBehaviour& behaviour() { return behaviour_; }
  bool showing() const;
  void CompleteShowingAd();
  void CloseShowingAd();
  void ClickShowingAd();
  int loadRequests() const { return loadRequests_; }
  /// The ad unit of the last load request.
  const std::string& lastLoadedUnit() const { return lastUnit_; }

 private:
  friend class AppOpenAd;
  void RequestShow(std::shared_ptr<AppOpenAd> ad);
  void StartPendingShow();
  void FinishShow();

  SdkScheduler scheduler_;
  bool initialised_ = false;
  bool initialising_ = false;
  AdFormatBehaviour behaviour_;
  std::int64_t paidMicros_ = 0;
  float windowedAutoClose_ = 3.0f;
  int loadRequests_ = 0;
  std::string lastUnit_;
  std::shared_ptr<AppOpenAd> pending_;
  std::shared_ptr<AppOpenAd> shown_;
  std::unique_ptr<FullScreenAdCard> card_;
};

}  // namespace engine
