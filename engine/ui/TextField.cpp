/*
 * Builds and runs a one-line text box whose draft is kept apart from its committed text.
 * BeginEditing copies the text into the draft, Update feeds typed characters and caret keys into
 * it, and Commit stores it and tells the listeners, while Cancel drops it. Show rewrites the label
 * and box colour from this state, so a change to the text, draft or caret must be followed by a
 * call to it.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPalette.h"

namespace engine {

namespace {

// The UI font has glyphs for printable ASCII only; anything else would show as nothing.
bool Printable(char c) {
  return c >= 0x20 && c <= 0x7e;
}

}  // namespace

TextField& TextField::Create(Transform& parent, const std::string& name, Vector2 size,
                             std::size_t maxLength) {
  Image& box = UiFactory::CreateImage(parent, name, size, UiPalette::kPanelLight);
  box.SetCornerRadius(4.0f);
  TextField& field = box.gameObject().AddComponent<TextField>();
  field.box_ = box;
  field.maxLength_ = maxLength;
  // One line, as tall as the box allows; what runs past the box's end is clipped.
  box.gameObject().AddComponent<RectMask2D>();
  // The font size is 55% of the box height, cut to a whole number: a height of 30 gives 16.
  Text& label = UiFactory::CreateText(box.transform(), name + " Text", "",
                                      static_cast<int>(size.y * 0.55f), TextAnchor::MiddleLeft);
  label.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  RectTransform& rect = RectTransform::Require(label.gameObject());
  rect.StretchToParent();
  // The side margins must come after StretchToParent, which clears the offsets.
  rect.SetOffsetMin({8.0f, 0.0f});
  rect.SetOffsetMax({-8.0f, 0.0f});
  field.label_ = label;
  field.Show();
  return field;
}

void TextField::SetText(std::string_view text) {
  // Leaves a running draft alone, so a later Commit replaces this text with the draft.
  text_ = std::string(text.substr(0, maxLength_));
  Show();
}

void TextField::BeginEditing() {
  // The Return that took the text also reaches the focus navigator in the same frame, whose
  // press must not start another edit.
  if (editing_ || Time::frameCount() == committedFrame_ || !IsInteractable()) return;
  editing_ = true;
  edit_ = text_;
  caret_ = edit_.size();
  Show();
}

void TextField::Commit() {
  if (!editing_) return;
  editing_ = false;
  committedFrame_ = Time::frameCount();
  text_ = edit_;
  Show();
  // Runs once the state is settled, so a listener finds editing over and the new text in place.
  onCommit.Invoke(text_);
}

void TextField::Cancel() {
  editing_ = false;
  Show();
}

void TextField::Type(std::string_view typed) {
  if (!editing_) return;
  for (const char c : typed) {
    if (!Printable(c) || edit_.size() >= maxLength_) continue;
    edit_.insert(edit_.begin() + static_cast<std::ptrdiff_t>(caret_), c);
    ++caret_;
  }
  Show();
}

void TextField::Backspace() {
  if (!editing_ || caret_ == 0) return;
  // The caret steps back first, then the character there goes: "abc" with the caret at 2 becomes
  // "ac" with it at 1.
  edit_.erase(--caret_, 1);
  Show();
}

void TextField::DeleteForward() {
  if (!editing_ || caret_ >= edit_.size()) return;
  edit_.erase(caret_, 1);
  Show();
}

void TextField::MoveCaret(int characters) {
  // Signed arithmetic lets a caret at 0 moved by -1 reach -1 and clamp to 0 instead of wrapping
  // round.
  const auto moved = static_cast<long long>(caret_) + characters;
  caret_ = static_cast<std::size_t>(std::clamp<long long>(moved, 0, edit_.size()));
  Show();
}

bool TextField::HandlesPointerEvent(PointerEventKind kind) const {
  return kind == PointerEventKind::PointerClick || Selectable::HandlesPointerEvent(kind);
}

void TextField::OnPointer(PointerEventKind kind, PointerEventData& /*data*/) {
  if (kind == PointerEventKind::PointerClick) BeginEditing();
}

bool TextField::TakeMove(FocusMove /*move*/, bool /*repeated*/) {
  // The caret keys are read in Update; the focus stays while typing.
  return editing_;
}

bool TextField::TakeSubmit() {
  if (editing_) {
    Commit();
  } else {
    BeginEditing();
  }
  // True even when no edit could start, so the submit does not turn into a click at the centre.
  return true;
}

void TextField::Update() {
  if (!editing_) return;
  // Typed text goes in before the keys are read, so a Return in the same frame commits it too.
  Type(Input::inputString());
  if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
  if (Input::GetKeyDown(KeyCode::Delete)) DeleteForward();
  if (Input::GetKeyDown(KeyCode::LeftArrow)) MoveCaret(-1);
  if (Input::GetKeyDown(KeyCode::RightArrow)) MoveCaret(1);
  if (Input::GetKeyDown(KeyCode::Home)) CaretHome();
  if (Input::GetKeyDown(KeyCode::End)) CaretEnd();
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
    Commit();
  } else if (Input::GetKeyDown(KeyCode::Escape)) {
    Cancel();
  }
}

void TextField::Show() {
  if (label_) {
    // The caret bar exists only in the label, never in the draft: "abc" with the caret at 2 shows
    // as "ab|c".
    label_->SetText(editing_ ? edit_.substr(0, caret_) + "|" + edit_.substr(caret_) : text_);
  }
  if (box_) box_->SetColor(editing_ ? UiPalette::kPrimary : UiPalette::kPanelLight);
}

}  // namespace engine
