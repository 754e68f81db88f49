#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class CentreLine;
struct LevelData;
class GameManager;
class VehicleStandardInput;

/// What the gameplay screens need from the rest of the scene.
struct GameplayUiContext {
  GameManager* manager = nullptr;
  VehicleStandardInput* input = nullptr;
  /// The objective line of the level.
  std::string objectiveText;
  /// The track's centre line and the end marker's distance along it, for the distance left.
  std::shared_ptr<const CentreLine> centreLine;
  float endDistance = 0.0f;
  /// Free mode: the nitro bar starts full and refills.
  bool freeMode = false;
  /// Nitro can be had in this level (free mode, or pickups on the track): the gauge shows.
  bool offersNitro = false;
  /// Names of the parked cars this level offers; only these get a picture for the offer.
  std::vector<std::string> offeredCars;
};

/// Whether a level file offers nitro: a pickup of any nitro kind on its track.
bool LevelOffersNitro(const LevelData& level);

/// Builds the gameplay canvas — heads-up display and driving controls, pause, level complete,
/// level failed, revive offer, free-mode car offer, rate us, loading, the countdown and the
/// objective — and fills the controller's screen fields. Laid out for a 1280 × 720 landscape
/// reference screen. Returns the save-point badge the vehicle's `reset` shows.
engine::GameObject& BuildGameplayUi(const GameplayUiContext& context);

// Shared widget helpers of the gameplay screens.
namespace gameplay_ui {

/// A rounded button placed at `anchor` + `position` that calls `action` on click.
engine::Button& ActionButton(engine::Transform& parent, const std::string& name,
                             const std::string& label, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size,
                             const engine::Color& color, std::function<void()> action);
/// A bold label placed like a widget.
engine::Text& Label(engine::Transform& parent, const std::string& name, const std::string& text,
                    int size, engine::Vector2 anchor, engine::Vector2 position,
                    engine::Vector2 boxSize, const engine::Color& color);
/// A rounded panel of `size` placed at `anchor` + `position`.
engine::Image& Card(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 size, const engine::Color& color);
/// A full-screen modal: a dimming overlay named `name` holding a centred card ("Card"); the
/// overlay is its FocusScope, so keys and pads work it too.
engine::GameObject& Modal(engine::Transform& canvas, const std::string& name,
                          engine::Vector2 cardSize, const std::string& title,
                          const engine::Color& titleColor);

}  // namespace gameplay_ui

/// Builds the pause, complete, fail, revive, car-offer, rate-us and loading panels.
void BuildGameplayPanels(engine::Transform& canvas, const GameplayUiContext& context);

}  // namespace game
