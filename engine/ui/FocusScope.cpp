/*
 * Records when a panel opens and closes and which control it had focused when covered, and
 * registers it with the navigator while enabled.
 */
#include "engine/ui/FocusScope.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"

namespace engine {

Button& FocusScope::MarkCancel(Button& button) {
  if (auto* scope = button.GetComponentInParent<FocusScope>()) scope->cancelButton = button;
  return button;
}

Selectable* FocusScope::covered() const {
  return covered_.get();
}

void FocusScope::SetCovered(Selectable* focused) {
  covered_ = focused;
}

void FocusScope::Awake() {
  // Get creates the navigator if needed, so that current() can find it when OnEnable registers the
  // scope.
  World::Current().Get<FocusNavigator>();
}

void FocusScope::OnEnable() {
  ++openings_;
  // A focus remembered from an earlier opening must not carry over.
  covered_ = nullptr;
  if (auto* navigator = FocusNavigator::current()) navigator->Register(*this);
}

void FocusScope::OnDisable() {
  if (auto* navigator = FocusNavigator::current()) navigator->Unregister(*this);
}

}  // namespace engine
