#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// The pointer events an EventTrigger entry can listen to.
using EventTriggerType = PointerEventKind;

/// Pointer events of its object routed to listeners added at run time (the pressed, dragged and
/// released callbacks of on-screen pedals and the steering wheel). It takes only the kinds it
/// has entries for, so other kinds still bubble up to the object's parents.
class EventTrigger : public Component, public PointerHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    UiEvent<const PointerEventData&> callback;
  };

  /// The entries, in the order they run. Entries added while an event is delivered wait for
  /// the next event.
  std::vector<Entry> triggers;

  /// Adds a listener to the first entry of that kind (making the entry if needed); returns its
  /// id for RemoveListener.
  int AddListener(EventTriggerType type, std::function<void(const PointerEventData&)> listener);
  bool RemoveListener(EventTriggerType type, int id);

  bool HandlesPointerEvent(PointerEventKind kind) const override;
  void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

  void Awake() override;
};

}  // namespace engine
