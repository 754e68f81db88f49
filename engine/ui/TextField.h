#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Image;
class Text;
class Transform;

/// One line of typed text. A click (or Return / pad A on the focused field) starts editing; the
/// keyboard's text goes in at the caret, Left/Right/Home/End move it, Backspace and Delete take
/// a character out, Return takes the text (onCommit) and Escape drops the edit. While editing the
/// field keeps the focus: it takes the navigator's moves itself.
class TextField final : public Selectable {
 public:
  /// The text taken by Return (or pad A); not called by SetText or a cancelled edit.
  UiEvent<const std::string&> onCommit;

  /// A field of `size` holding at most `maxLength` characters.
  static TextField& Create(Transform& parent, const std::string& name, Vector2 size,
                           std::size_t maxLength);

  const std::string& text() const { return text_; }
  /// Shows a text without calling onCommit (cut to the length cap); an edit under way is kept.
  void SetText(std::string_view text);
  bool editing() const { return editing_; }
  std::size_t caret() const { return caret_; }
  std::size_t maxLength() const { return maxLength_; }

  void BeginEditing();
  void Commit();
  void Cancel();
  /// Puts typed text in at the caret, as the keyboard would.
  void Type(std::string_view typed);
  void Backspace();
  void DeleteForward();
  /// Moves the caret by `characters` (negative: left), held to the text.
  void MoveCaret(int characters);
  void CaretHome() {
    caret_ = 0;
    Show();
  }
  void CaretEnd() {
    caret_ = edit_.size();
    Show();
  }

  bool HandlesPointerEvent(PointerEventKind kind) const override;
  bool TakeMove(FocusMove move, bool repeated) override;
  bool TakeSubmit() override;
  void Update() override;

 protected:
  void OnPointer(PointerEventKind kind, PointerEventData& data) override;

 private:
  void Show();

  std::string text_;
  std::string edit_;  // the text being typed
  std::size_t caret_ = 0;
  std::size_t maxLength_ = 32;
  bool editing_ = false;
  std::uint64_t committedFrame_ = UINT64_MAX;
  Handle<Text> label_;
  Handle<Image> box_;
};

}  // namespace engine
