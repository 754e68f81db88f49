#include "services/CheckInternetPing_Korvel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/Ping.h"

namespace game {
namespace {

constexpr std::string_view kDefaultAddress = "8.8.8.8";

class EnginePingProbe final : public PingProbe {
 public:
  EnginePingProbe(std::string_view address, engine::PingOptions options)
      : ping_(address, std::move(options)) {}
  bool isDone() override { return ping_.isDone(); }
  int time() const override { return ping_.time(); }
  std::string ip() const override { return ping_.ip(); }

 private:
  engine::Ping ping_;
};

engine::PingMethod MethodFromSettings() {
  const std::string method = engine::BuildSettings::GetString("ping.method", "auto");
  if (method == "icmp") return engine::PingMethod::Icmp;
  if (method == "tcp") return engine::PingMethod::Tcp;
  return engine::PingMethod::Auto;
}

std::unique_ptr<PingProbe> MakeEnginePing(std::string_view address, float timeOut) {
  engine::PingOptions options;
  options.method = MethodFromSettings();
  const int port = engine::BuildSettings::GetInt("ping.tcpPort", 53);
  options.tcpPort = static_cast<std::uint16_t>(std::clamp(port, 1, 65535));
  // The platform's own timeout only has to outlast the check's; a paused game (time scale 0)
  // still ends the check once the platform gives up.
  const float seconds = std::isfinite(timeOut) ? std::clamp(timeOut, 0.0f, 30.0f) : 1.0f;
  options.timeoutMs = std::max(2000, static_cast<int>(seconds * 1000.0f) + 500);
  return std::make_unique<EnginePingProbe>(address, std::move(options));
}

CheckInternetPing_Korvel::PingFactory& Factory() {
  static CheckInternetPing_Korvel::PingFactory factory;
  return factory;
}

}  // namespace

void CheckInternetPing_Korvel::Awake() {
  if (_instance && _instance != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  _instance = this;
}

void CheckInternetPing_Korvel::OnDisable() {
  // The running check stops with the object; without this the service would stay busy for good.
  if (busy) {
    StopCoroutine(running_);
    busy = false;
    tempTime = 0.0f;
    callback_ = nullptr;
    owner_.reset();
  }
}

void CheckInternetPing_Korvel::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void CheckInternetPing_Korvel::SetPingFactory(PingFactory factory) {
  Factory() = std::move(factory);
}

void CheckInternetPing_Korvel::CheckInternetConnection(Callback callback) {
  Begin(std::move(callback), nullptr);
}

void CheckInternetPing_Korvel::CheckInternetConnection(engine::Component& owner,
                                                       Callback callback) {
  Begin(std::move(callback), &owner);
}

void CheckInternetPing_Korvel::Begin(Callback callback, engine::Component* owner) {
  if (busy || !isActiveAndEnabled()) return;
  busy = true;
  callback_ = std::move(callback);
  owner_ = owner;
  hasOwner_ = owner != nullptr;
  running_ = StartCoroutine(Run());
}

engine::Sequence CheckInternetPing_Korvel::Run() {
  const std::string target =
      address.empty() ? engine::BuildSettings::GetString("ping.address", kDefaultAddress) : address;
  std::unique_ptr<PingProbe> ping = Factory() ? Factory()(target) : MakeEnginePing(target, timeOut);

  // Polled each frame until it answers or the scaled wait passes the limit.
  while (!ping->isDone() && tempTime < timeOut) {
    tempTime += engine::Time::deltaTime();
    co_await engine::EndOfFrame{};
  }

  // A failed ping reports -1, which would otherwise pass as the fastest answer.
  const int roundTrip = ping->time();
  const bool reachable = tempTime < timeOut && roundTrip >= 0 && roundTrip < kSlowPingMs;
  busy = false;
  tempTime = 0.0f;
  // Taken out first: the callback may start the next check.
  const Callback callback = std::move(callback_);
  callback_ = nullptr;
  const bool ownerGone = hasOwner_ && !owner_;
  owner_.reset();
  if (callback && !ownerGone) callback(reachable, *ping);
}

}  // namespace game
