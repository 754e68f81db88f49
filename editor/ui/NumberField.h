#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// What one number field edits: the slider's span and the range a typed value is held to.
struct NumberSpec {
  std::string key;    ///< names the field's objects ("Field length") and its undo merging
  std::string label;  ///< shown beside it
  float sliderMin = 0.0f, sliderMax = 1.0f;
  float min = 0.0f, max = 1.0f;  ///< what the file allows (typed values are clamped to it)
  bool whole = false;
};

/// A labelled number: drag the slider (in half units, or whole ones), or click the value and
/// type one (digits, '.', '-', Backspace; Return takes it, Escape drops it). Typed values may go
/// past the slider's span within what the file allows.
class NumberField final : public engine::Component {
 public:
  /// `dragging`: the slider moved (consecutive moves make one undo step); false for a typed
  /// value.
  std::function<void(float value, bool dragging)> onChange;

  /// A field `width` wide whose top-left corner is `at` from its parent's top-left.
  static NumberField& Create(engine::Transform& parent, const NumberSpec& spec, engine::Vector2 at,
                             float width);

  /// Shows a value without telling onChange.
  void Show(float value);
  /// Shows that the file leaves the value out (the builder's default applies).
  void ShowUnset();
  float value() const { return value_; }
  bool editing() const { return editing_; }
  const NumberSpec& spec() const { return spec_; }

  /// Starts typing a value (what a click on the value does).
  void BeginTyping();
  /// Takes the typed value (Return); false when what was typed is not a number.
  bool CommitTyping();
  /// Adds typed characters, as the keys would.
  void Type(const std::string& characters);

  void Update() override;

 private:
  void ShowText();

  NumberSpec spec_;
  float value_ = 0.0f;
  bool editing_ = false;
  bool unset_ = false;
  std::uint64_t committedFrame_ = UINT64_MAX;
  std::string typed_;
  engine::Handle<engine::Slider> slider_;
  engine::Handle<engine::Button> valueButton_;
  engine::Handle<engine::Text> valueText_;
};

}  // namespace game
