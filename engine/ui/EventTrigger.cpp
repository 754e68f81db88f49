/*
 * Hands an object's pointer events to listeners kept in a list of entries by event kind.
 * HandlesPointerEvent reports the kinds that have an entry, and EventSystem asks it before it
 * delivers through OnPointerEvent.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int EventTrigger::AddListener(EventTriggerType type,
                              std::function<void(const PointerEventData&)> listener) {
  auto it = std::find_if(triggers.begin(), triggers.end(),
                         [type](const Entry& e) { return e.eventID == type; });
  if (it == triggers.end()) {
    triggers.push_back({type, {}});
    it = triggers.end() - 1;
  }
  return it->callback.AddListener(std::move(listener));
}

bool EventTrigger::RemoveListener(EventTriggerType type, int id) {
  for (Entry& e : triggers) {
    // Goes on to later entries of the same kind when one does not know the id, since triggers may
    // hold several.
    if (e.eventID == type && e.callback.RemoveListener(id)) return true;
  }
  return false;
}

bool EventTrigger::HandlesPointerEvent(PointerEventKind kind) const {
  return std::any_of(triggers.begin(), triggers.end(),
                     [kind](const Entry& e) { return e.eventID == kind; });
}

void EventTrigger::OnPointerEvent(PointerEventKind kind, PointerEventData& data) {
  // Indexing (not iterators) because a callback may add entries and move the vector; Invoke
  // runs on its own snapshot, so that is safe.
  const std::size_t count = triggers.size();
  // The count taken beforehand keeps out entries added during delivery; the check against size()
  // covers entries a callback removed.
  for (std::size_t i = 0; i < count && i < triggers.size(); ++i) {
    if (triggers[i].eventID != kind) continue;
    triggers[i].callback.Invoke(data);
  }
}

void EventTrigger::Awake() {
  RectTransform::Require(gameObject());
}

}  // namespace engine
