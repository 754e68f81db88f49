#pragma once

#include <filesystem>

#include "engine/core/Component.h"

namespace game {

/// The developer's screenshot key: F12 writes the screen, lens flares included, to
/// "screenshot.png" in the data folder. Off outside developer mode. (P is the developer's
/// complete-the-level key in the same scenes.)
class FlareInjection : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  std::filesystem::path path_;
};

}  // namespace game
