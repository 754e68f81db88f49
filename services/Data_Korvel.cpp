/*
 * Keeps a process-wide list of reward grants and pays out the one that matches the code left in
 * GlobalConstant::watchvideo. Screens register a grant under a code with an owning component, and
 * RewardedAdWatched later walks the list in registration order. Registering, counting and paying
 * first prune entries whose owner is gone, so the list needs no explicit clean-up by destroyed
 * screens.
 */
#include "services/Data_Korvel.h"

#include <utility>
#include <vector>

#include "common/GlobalConstant.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {
namespace {

struct RewardRegistration {
  int id;
  int code;
  engine::Handle<engine::Component> owner;
  std::function<void()> grant;
};

// Ids start at 1, which leaves 0 free as the refusal value of RegisterReward.
struct RewardRegistry {
  std::vector<RewardRegistration> entries;
  int nextId = 1;

  void PruneDestroyed() {
    std::erase_if(entries, [](const RewardRegistration& r) { return !r.owner; });
  }
};

RewardRegistry& Registry() {
  static RewardRegistry registry;
  return registry;
}

bool ValidCode(int code) {
  return code >= kFirstRewardCode && code <= kLastRewardCode;
}

}  // namespace

void Data_Korvel::Start() {
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

int Data_Korvel::RegisterReward(int code, engine::Component& owner, std::function<void()> grant) {
  if (!ValidCode(code) || !grant) {
    engine::Debug::LogWarning("Data_Korvel: reward registration for code " + std::to_string(code) +
                              " ignored");
    return 0;
  }
  RewardRegistry& registry = Registry();
  registry.PruneDestroyed();
  const int id = registry.nextId++;
  registry.entries.push_back(
      {id, code, engine::Handle<engine::Component>(owner), std::move(grant)});
  return id;
}

bool Data_Korvel::UnregisterReward(int id) {
  if (id == 0) return false;
  return std::erase_if(Registry().entries,
                       [id](const RewardRegistration& r) { return r.id == id; }) > 0;
}

int Data_Korvel::RegisteredRewardCount(int code) {
  RewardRegistry& registry = Registry();
  registry.PruneDestroyed();
  int count = 0;
  for (const RewardRegistration& r : registry.entries) count += r.code == code ? 1 : 0;
  return count;
}

void Data_Korvel::RewardedAdWatched() {
  const int code = GlobalConstant::watchvideo;
  // Cleared before granting: a repeated reward callback, or a video shown by a request that set
  // no code, must not pay the previous offer again.
  GlobalConstant::watchvideo = 0;
  if (!ValidCode(code)) return;

  RewardRegistry& registry = Registry();
  registry.PruneDestroyed();
  for (const RewardRegistration& r : registry.entries) {
    if (r.code != code) continue;
    engine::Component* owner = r.owner.get();
    // An inactive owner keeps its entry and is only passed over. With two owners on code 5 and the
    // first one disabled, the second is paid.
    if (!owner || !owner->isActiveAndEnabled()) continue;
    // A copy: the grant may register or unregister rewards (scene changes, panels closing).
    const std::function<void()> grant = r.grant;
    grant();
    // One video pays one grant. Going on with the loop would also be invalid, since the grant may
    // have changed the vector being iterated.
    return;
  }
}

// Numbering restarts at 1 too, so an id kept from before the reset can match a new registration.
void Data_Korvel::ResetForTests() {
  Registry() = RewardRegistry{};
}

}  // namespace game
