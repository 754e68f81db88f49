/*
 * Polls one hold button each frame and passes on only changes of its state, so a held control
 * makes one call on press and one on release.
 */
#include "vehicles/ControlButtonInput.h"

#include "engine/ui/PressHoldButton.h"
#include "vehicles/VehicleStandardInput.h"

namespace game {

void ControlButtonInput::Update() {
  const bool pressed = button && button->pressed;
  if (pressed != pressed_) Send(pressed);
}

void ControlButtonInput::OnDisable() {
  // A control hidden under the finger lets go of what it held.
  if (pressed_) Send(false);
}

void ControlButtonInput::Send(bool pressed) {
  // Recorded before the input check, so a press made while no input is bound isn't sent later.
  pressed_ = pressed;
  if (!input) return;
  const int value = pressed ? 1 : 0;
  switch (action) {
    case Action::Race:
      input->RaceInput(value);
      break;
    case Action::Brake:
      input->BrakeInput(value);
      break;
    case Action::SteerLeft:
      input->SteerInput(pressed ? -1.0f : 0.0f);
      break;
    case Action::SteerRight:
      input->SteerInput(pressed ? 1.0f : 0.0f);
      break;
    case Action::Handbrake:
      input->HandBrakeInput(value);
      break;
    case Action::Nitro:
      pressed ? input->IsNitrodown() : input->IsNitroup();
      break;
  }
}

}  // namespace game
