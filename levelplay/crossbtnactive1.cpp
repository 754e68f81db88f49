/*
 * Each enable queues the delayed reveal and each disable hides at once, both through Show, so the
 * three controls change state together and an empty handle is skipped.
 */
#include "levelplay/crossbtnactive1.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

crossbtnactive1::crossbtnactive1() {
  BindMethod("wait", &crossbtnactive1::wait);
}

void crossbtnactive1::OnEnable() {
  Invoke("wait", static_cast<float>(time));
}

void crossbtnactive1::OnDisable() {
  Show(false);
}

void crossbtnactive1::wait() {
  Show(true);
}

void crossbtnactive1::Show(bool shown) {
  if (cross) cross->SetActive(shown);
  if (cross1) cross1->SetActive(shown);
  if (videobnt) videobnt->SetInteractable(shown);
}

}  // namespace game
