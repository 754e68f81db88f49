#pragma once

#include <string>
#include <vector>

#include "engine/input/InputBindings.h"

namespace game {

/// What the player does with keys and pad buttons while driving, in the order the controls
/// panel lists them. The pad's triggers and left stick drive the pedals and the steering as
/// well, whatever is bound here.
enum class PlayerAction {
  Accelerate,
  Brake,
  SteerLeft,
  SteerRight,
  Handbrake,
  Nitro,
  Camera,
  Respawn,
  Pause,
  Count
};

/// Every action with its default keys and pad buttons; the pause keys are fixed (they are the
/// menus' back keys too).
std::vector<engine::BindableAction> PlayerActionList();
/// The current world's bindings, holding the player's actions (on their defaults the first time
/// they are asked for, when the axes "Horizontal", "Vertical", "Fire2", "Fire3" and "Jump" are
/// linked to the driving actions' keys); nullptr without a world.
engine::InputBindings* PlayerBindings();
std::size_t ActionIndex(PlayerAction action);

/// Held / went down this frame by any key or pad button bound to the action.
bool ActionHeld(PlayerAction action);
bool ActionDown(PlayerAction action);
/// Held by a pad button bound to the action (its keys reach the driving through the axes).
bool ActionPadHeld(PlayerAction action);

/// Short names for the panel and the hints: "Up", "L Shift", "Space", "W"; "RB", "Back".
std::string KeyLabel(engine::KeyCode key);
std::string PadLabel(engine::PadButton button);
/// The keyboard line shown on the first level, from the current bindings:
/// "Arrows or WASD drive  Space handbrake  L Shift nitro ...".
std::string KeyboardHintText();

}  // namespace game
