#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace game {

/// Editor-configured listener lists run at four points of the object's life.
class CustomEventTriggers : public engine::Component {
 public:
  engine::UiEvent<> OnCreatedEvent;
  engine::UiEvent<> OnFirstFrameEvent;
  engine::UiEvent<> OnEnabledEvent;
  engine::UiEvent<> OnDisabledEvent;

  void Awake() override { OnCreatedEvent.Invoke(); }
  void Start() override { OnFirstFrameEvent.Invoke(); }
  void OnEnable() override { OnEnabledEvent.Invoke(); }
  void OnDisable() override { OnDisabledEvent.Invoke(); }
};

}  // namespace game
