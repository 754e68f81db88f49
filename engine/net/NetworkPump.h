#pragma once

#include "engine/core/Subsystem.h"

namespace engine {

/// Polls the shared HTTP client once per frame, at the start of the frame, so download callbacks
/// arrive on the main thread before the game's hooks run. Created by whoever starts a download
/// through HttpClient::Shared() (World::Current().Get<NetworkPump>()).
class NetworkPump final : public Subsystem {
 public:
  int order() const override { return 5; }
  void BeginFrame() override;
};

}  // namespace engine
