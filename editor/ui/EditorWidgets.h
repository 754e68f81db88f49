#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiPalette.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

/// The editor's small widgets: dense panels for a mouse, in the game's palette. Every widget is
/// placed by an anchor of its parent and an offset from it (as UiFactory::Place).
namespace game::editor {

inline constexpr int kTextSize = 18;
inline constexpr float kRowHeight = 30.0f;

engine::Image& PanelAt(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                       engine::Vector2 at, engine::Vector2 size);
engine::Button& ButtonAt(engine::Transform& parent, const std::string& name,
                         const std::string& label, engine::Vector2 anchor, engine::Vector2 at,
                         engine::Vector2 size, std::function<void()> onClick,
                         const engine::Color& color = engine::UiPalette::kPanelLight);
engine::Text& TextAt(engine::Transform& parent, const std::string& name, const std::string& text,
                     engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                     engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft,
                     const engine::Color& color = engine::UiPalette::kText);

/// A popup over everything: a shade that takes the clicks (the keyboard's and pad's own panel)
/// holding a box of `size` with its title and a Close button (also Escape and the pad's B) that
/// hides it. Returns the box; the shade, the popup to show and hide, is its parent.
engine::Transform& PopupAt(engine::Transform& canvas, const std::string& name, engine::Vector2 size,
                           const std::string& title);

/// A button's label and colour after it was made.
void SetLabel(engine::Button& button, const std::string& label);
void SetColor(engine::Button& button, const engine::Color& color);

/// A number as the editor's fields show it: up to two decimals, no trailing zeros.
std::string FormatNumber(double value);

}  // namespace game::editor
