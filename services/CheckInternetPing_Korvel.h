#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StaticResets.h"

namespace game {

/// One round-trip measurement as the connectivity check sees it; the default wraps engine::Ping.
class PingProbe {
 public:
  virtual ~PingProbe() = default;
  /// Polled once per frame; true once the ping has answered, failed or timed out.
  virtual bool isDone() = 0;
  /// Round trip in milliseconds; -1 before the answer and on failure.
  virtual int time() const = 0;
  virtual std::string ip() const = 0;
};

/// The connectivity check: pings a public address and reports whether it answered fast enough.
/// Serves one request at a time; a request made while one is running is dropped.
class CheckInternetPing_Korvel : public engine::Component {
 public:
  /// (reachable, the finished ping).
  using Callback = std::function<void(bool reachable, const PingProbe& ping)>;
  using PingFactory = std::function<std::unique_ptr<PingProbe>(std::string_view address)>;

  /// Round trips at or above this are too slow to count as reachable.
  static constexpr int kSlowPingMs = 80;

  /// The instance every caller uses; claimed by the first one created (a later one destroys its
  /// own object).
  static inline CheckInternetPing_Korvel* _instance = nullptr;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] { _instance = nullptr; });

  /// Seconds to wait for the ping (scaled time).
  float timeOut = 1.0f;
  /// Seconds waited so far for the current ping.
  float tempTime = 0.0f;
  /// A check is running.
  bool busy = false;
  /// The address pinged; empty takes the "ping.address" setting.
  std::string address;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Starts a check unless one is running (then the callback never runs). The callback should
  /// hold safe handles to whatever it touches.
  void CheckInternetConnection(Callback callback);
  /// The same, but the callback is skipped when `owner` is gone by the time the check ends.
  void CheckInternetConnection(engine::Component& owner, Callback callback);

  /// Replaces how pings are made (tests inject their results); an empty factory restores the
  /// real ping.
  static void SetPingFactory(PingFactory factory);

 private:
  void Begin(Callback callback, engine::Component* owner);
  engine::Sequence Run();

  // The request being served (one at a time), kept here rather than as sequence parameters.
  Callback callback_;
  engine::Handle<engine::Component> owner_;
  bool hasOwner_ = false;
  engine::SequenceHandle running_;
};

}  // namespace game
