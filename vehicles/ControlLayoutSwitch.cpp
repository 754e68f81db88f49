/*
 * Helpers for the layout switches: each shows one steering layout with its check mark and picture,
 * saves the choice and plays the click. They are separate steps, so a caller has to run the ones
 * it needs.
 */
#include "vehicles/ControlLayoutSwitch.h"

#include "common/PrefKeys.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "services/SoundManager.h"

namespace game {

void ControlLayoutSwitch::ShowLayout(bool wheel) const {
  SetActive(controlbtn[0], !wheel);
  SetActive(controlbtn[1], !wheel);
  SetActive(controlbtn[2], wheel);
}

void ControlLayoutSwitch::ShowTick(bool wheel) const {
  SetActive(tick[0], !wheel);
  SetActive(tick[1], wheel);
}

void ControlLayoutSwitch::Picture(int index) const {
  if (!controls || index < 0 || index >= static_cast<int>(changeimage.size())) return;
  if (auto* image = controls->GetComponent<engine::Image>()) {
    image->SetSprite(changeimage[static_cast<std::size_t>(index)]);
  }
}

// Writes only the preference; `i` and the visible controls stay as they were.
void ControlLayoutSwitch::Store(int layout) {
  engine::PlayerPrefs::SetInt(PrefKeys::CarControl, layout);
}

void ControlLayoutSwitch::Click() {
  if (SoundManager::instance) SoundManager::instance->PlayOneShotClip();
}

}  // namespace game
