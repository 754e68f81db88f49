/*
 * Runs a row with a label, a slider and a clickable value, all showing one number. Changes come in
 * by two paths: the slider's listener, which reports a drag, and typing, which goes from
 * BeginTyping through Update and Type to CommitTyping, which reports a finished value. While
 * editing_ is set, typed_ holds the raw text and value_ stays as it was, so Escape can simply drop
 * the text. Show is the way in for outside values; it ends typing and does not call onChange.
 */
#include "editor/ui/NumberField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "editor/ui/EditorWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

namespace {

constexpr float kLabelWidth = 92.0f;
constexpr float kValueWidth = 70.0f;
constexpr float kGap = 6.0f;

// The characters a key types into a number.
struct TypedKey {
  KeyCode key;
  char character;
};
// Update walks this table in order, so keys that go down in the same frame are added in table
// order, not in the order they were pressed.
constexpr std::array<TypedKey, 24> kTypedKeys{{
    {KeyCode::Alpha0, '0'},       {KeyCode::Alpha1, '1'},  {KeyCode::Alpha2, '2'},
    {KeyCode::Alpha3, '3'},       {KeyCode::Alpha4, '4'},  {KeyCode::Alpha5, '5'},
    {KeyCode::Alpha6, '6'},       {KeyCode::Alpha7, '7'},  {KeyCode::Alpha8, '8'},
    {KeyCode::Alpha9, '9'},       {KeyCode::Keypad0, '0'}, {KeyCode::Keypad1, '1'},
    {KeyCode::Keypad2, '2'},      {KeyCode::Keypad3, '3'}, {KeyCode::Keypad4, '4'},
    {KeyCode::Keypad5, '5'},      {KeyCode::Keypad6, '6'}, {KeyCode::Keypad7, '7'},
    {KeyCode::Keypad8, '8'},      {KeyCode::Keypad9, '9'}, {KeyCode::Period, '.'},
    {KeyCode::KeypadPeriod, '.'}, {KeyCode::Minus, '-'},   {KeyCode::KeypadMinus, '-'},
}};

}  // namespace

NumberField& NumberField::Create(engine::Transform& parent, const NumberSpec& spec, Vector2 at,
                                 float width) {
  engine::RectTransform& row =
      engine::UiFactory::CreateRect(parent, "Field " + spec.key, {width, editor::kRowHeight});
  engine::UiFactory::Place(row, {0.0f, 1.0f}, at, {width, editor::kRowHeight});
  NumberField& field = row.gameObject().AddComponent<NumberField>();
  field.spec_ = spec;
  engine::Transform& t = row.transform();
  editor::TextAt(t, "Label", spec.label, {0.0f, 0.5f}, {0.0f, 0.0f},
                 {kLabelWidth, editor::kRowHeight}, engine::TextAnchor::MiddleLeft,
                 engine::UiPalette::kTextMuted);
  // The slider takes what the label, the value box and two gaps leave: a 300 wide row gives 300 -
  // 92 - 70 - 12 = 126. The row must be wider than 174.
  const float sliderWidth = width - kLabelWidth - kValueWidth - 2.0f * kGap;
  engine::Slider& slider =
      engine::UiFactory::CreateSlider(t, "Slider " + spec.key, {sliderWidth, 24.0f});
  engine::UiFactory::Place(engine::RectTransform::Require(slider.gameObject()), {0.0f, 0.5f},
                           {kLabelWidth + kGap, 0.0f}, {sliderWidth, 24.0f});
  slider.SetMinValue(spec.sliderMin);
  slider.SetMaxValue(spec.sliderMax);
  slider.SetWholeNumbers(spec.whole);
  const engine::Handle<NumberField> self(field);
  // Added after the slider's range is set, so that setup cannot be reported as a drag. Moves are
  // ignored during typing. Unless the spec asks for whole numbers, the value snaps to halves: 12.3
  // doubles to 24.6, rounds to 25 and becomes 12.5. The slider's own handle is not moved to the
  // snapped value here.
  slider.onValueChanged.AddListener([self](float value) {
    if (!self || self->editing_) return;
    self->value_ = self->spec_.whole ? value : std::round(value * 2.0f) * 0.5f;
    self->unset_ = false;
    self->ShowText();
    if (self->onChange) self->onChange(self->value_, true);
  });
  engine::Button& box = editor::ButtonAt(t, "Value " + spec.key, "", {1.0f, 0.5f}, {0.0f, 0.0f},
                                         {kValueWidth, editor::kRowHeight - 2.0f}, [self] {
                                           if (self) self->BeginTyping();
                                         });
  field.slider_ = slider;
  field.valueButton_ = box;
  field.valueText_ = box.GetComponentInChildren<engine::Text>(true);
  return field;
}

void NumberField::Show(float value) {
  value_ = value;
  editing_ = false;
  unset_ = false;
  if (slider_) slider_->SetValueWithoutNotify(value);
  ShowText();
}

// The slider rests at its minimum while the text reads "-". Show clears unset_, so the flag has to
// be set after it and the text written again.
void NumberField::ShowUnset() {
  Show(spec_.sliderMin);
  unset_ = true;
  ShowText();
}

void NumberField::BeginTyping() {
  // The Return that took a value also reaches the menus' keys, which press the focused value
  // again in the same frame: that press must not start a new value.
  if (engine::Time::frameCount() == committedFrame_) return;
  editing_ = true;
  // Typing starts from empty text and replaces the old number; it does not extend it.
  typed_.clear();
  ShowText();
}

// Characters that break the form are dropped one by one: typing "1-2.5.7" leaves "12.57". Text
// stops growing at 12 characters.
void NumberField::Type(const std::string& characters) {
  for (const char c : characters) {
    if (c == '-' && !typed_.empty()) continue;  // a sign only in front
    if (c == '.' && typed_.find('.') != std::string::npos) continue;
    if (typed_.size() < 12) typed_ += c;
  }
  ShowText();
}

// Ends typing whether or not the text is a number. A bad entry such as "-" leaves value_ and
// unset_ alone, so the previous text returns and onChange stays silent.
bool NumberField::CommitTyping() {
  editing_ = false;
  committedFrame_ = engine::Time::frameCount();
  char* end = nullptr;
  const double typed = std::strtod(typed_.c_str(), &end);
  // The whole text must parse: end has to reach the terminator. Empty text needs its own test,
  // since there end already points at the terminator.
  const bool number = !typed_.empty() && end && *end == '\0' && std::isfinite(typed);
  if (number) {
    // Clamped to the spec's limits, not to the slider's span, so a typed 500 can stand when the
    // slider ends at 300 but the limit is higher.
    double value =
        std::clamp(typed, static_cast<double>(spec_.min), static_cast<double>(spec_.max));
    if (spec_.whole) value = std::round(value);
    value_ = static_cast<float>(value);
    unset_ = false;
    if (slider_) slider_->SetValueWithoutNotify(value_);
  }
  ShowText();
  // Called last, when the value, slider and text already agree, so a listener that reads the field
  // sees the new state.
  if (number && onChange) onChange(value_, false);
  return number;
}

void NumberField::Update() {
  if (!editing_) return;
  std::string typed;
  for (const TypedKey& k : kTypedKeys) {
    if (Input::GetKeyDown(k.key)) typed += k.character;
  }
  // Characters go in before Backspace and Return are looked at, so a digit pressed in the same
  // frame as Return is part of the committed value.
  if (!typed.empty()) Type(typed);
  if (Input::GetKeyDown(KeyCode::Backspace) && !typed_.empty()) {
    typed_.pop_back();
    ShowText();
  }
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
    CommitTyping();
  } else if (Input::GetKeyDown(KeyCode::Escape)) {
    editing_ = false;
    ShowText();
  }
}

void NumberField::ShowText() {
  if (!valueText_) return;
  // Typing takes precedence over the unset dash, and the dash over the number; the bar stands in
  // for a cursor.
  valueText_->SetText(editing_ ? typed_ + "|" : unset_ ? "-" : editor::FormatNumber(value_));
  if (valueButton_) {
    editor::SetColor(*valueButton_,
                     editing_ ? engine::UiPalette::kPrimary : engine::UiPalette::kPanelLight);
  }
}

}  // namespace game
