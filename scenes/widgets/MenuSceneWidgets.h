#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiPalette.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game::menu {

/// Anchored at one point of the parent (0..1 each way, pivot the same point), offset, sized.
void Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 position,
           engine::Vector2 size);

/// An empty full-screen panel `name` under `parent` (a screen of the menu), worked by keys and
/// pads too (a FocusScope).
engine::GameObject& FullScreen(engine::Transform& parent, const std::string& name,
                               bool active = true);

/// A rounded panel of the palette, placed; `overlay` first adds a full-screen dimmer that
/// swallows clicks behind it (the returned panel's parent is then the dimmer).
engine::Image& Panel(engine::Transform& parent, const std::string& name, engine::Vector2 size,
                     engine::Vector2 anchor = {0.5f, 0.5f}, engine::Vector2 position = {0, 0},
                     const engine::Color& color = engine::UiPalette::kPanel);
/// A full-screen popup: a dimmer object named `name` holding a centred panel "<name>Box"; the
/// dimmer is its FocusScope.
engine::Image& Popup(engine::Transform& parent, const std::string& name, engine::Vector2 size);

engine::Text& Label(engine::Transform& parent, const std::string& name, const std::string& text,
                    int size, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 box,
                    const engine::Color& color = engine::UiPalette::kText, bool bold = false);

/// A button that plays its handler; handlers capture safe handles.
engine::Button& ActionButton(engine::Transform& parent, const std::string& name,
                             const std::string& label, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size,
                             const engine::Color& color, std::function<void()> onClick);

/// The lit mark `name` under a choice button's label, hidden until the choice is made; not
/// taking clicks.
engine::GameObject& LitMark(engine::Button& button, const std::string& name);

/// A labelled bar: track, fill (returned, horizontal fill) and a caption left of it.
engine::Image& Bar(engine::Transform& parent, const std::string& name, const std::string& caption,
                   engine::Vector2 position, float width, const engine::Color& color);

/// The coin display: a rounded bar `name` at the top-left below the banner, a gold coin and the
/// total in large bold digits (the Text `textName`, returned).
engine::Text& CoinBar(engine::Transform& parent, const std::string& name,
                      const std::string& textName);

/// A short notice `name` low in the middle of the screen that hides itself `seconds` after each
/// showing; built hidden, takes no clicks.
engine::GameObject& Notice(engine::Transform& parent, const std::string& name,
                           const std::string& text, int seconds);

/// A pointing hint: a gold arrow and a short text, not taking clicks.
engine::GameObject& Hint(engine::Transform& parent, const std::string& name,
                         const std::string& text, engine::Vector2 anchor, engine::Vector2 position);

}  // namespace game::menu
