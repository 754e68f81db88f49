#include "vehicles/KeyboardHint.h"

#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "vehicles/PlayerActions.h"

namespace game {

void KeyboardHint::Start() {
  if (engine::Input::touchSupported() ||
      engine::PlayerPrefs::GetInt(PrefKeys::KeyboardHintShown, 0) != 0) {
    gameObject().SetActive(false);
    return;
  }
  engine::PlayerPrefs::SetInt(PrefKeys::KeyboardHintShown, 1);
  left_ = seconds;
}

void KeyboardHint::Update() {
  left_ -= engine::Time::unscaledDeltaTime();
  if (left_ <= 0.0f) gameObject().SetActive(false);
}

KeyboardHint& KeyboardHint::Build(engine::Transform& parent) {
  // Below the heads-up display's top rows, on a dark strip so it reads over sky and track.
  // As wide as it can be and still clear the speed dial on its left.
  engine::Image& strip = engine::UiFactory::CreateImage(parent, "KeyboardHint", {860.0f, 36.0f},
                                                        {0.0f, 0.0f, 0.0f, 0.55f});
  strip.SetCornerRadius(18.0f);
  strip.SetRaycastTarget(false);
  engine::UiFactory::Place(strip.rectTransform(), {0.5f, 1.0f}, {0.0f, -245.0f}, {860.0f, 36.0f});
  engine::Text& text =
      engine::UiFactory::CreateText(strip.transform(), "Keys", KeyboardHintText(), 17);
  text.SetRaycastTarget(false);
  text.rectTransform().StretchToParent();
  return strip.gameObject().AddComponent<KeyboardHint>();
}

}  // namespace game
