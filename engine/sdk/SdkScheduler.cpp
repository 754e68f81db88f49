/*
 * Defers calls through two lists: timers count down real seconds, and an expired one moves its
 * call to the ready list, where posted calls also wait. Tick advances the timers first and runs
 * the due calls last, from a local list, so a call may post or set timers without disturbing the
 * loop.
 */
#include "engine/sdk/SdkScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::uint64_t CurrentFrame() {
  return World::CurrentOrNull() ? Time::frameCount() : 0;
}
}  // namespace

void SdkScheduler::Post(Call call) {
  ready_.push_back({CurrentFrame() + 1, std::move(call)});
}

int SdkScheduler::After(float realSeconds, Call call) {
  const int id = nextId_++;
  timers_.push_back({id, CurrentFrame(), realSeconds, std::move(call)});
  return id;
}

void SdkScheduler::Cancel(int id) {
  // Reaches only timers still counting; a call already moved to the ready list stays there.
  std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
}

void SdkScheduler::Tick(float realSeconds, std::uint64_t frame, bool paused) {
  // Timers run on real time, also while paused (a load goes on behind a covering ad); what
  // they finish waits in the ready list like everything else.
  std::vector<Timer> expired;
  for (auto it = timers_.begin(); it != timers_.end();) {
    // A timer of 0 seconds set in frame 10 is skipped in frame 10 and expires in frame 11.
    if (it->created >= frame) {
      ++it;
      continue;
    }
    it->remaining -= realSeconds;
    if (it->remaining <= 0.0f) {
      expired.push_back(std::move(*it));
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  for (Timer& timer : expired) ready_.push_back({frame, std::move(timer.call)});
  if (paused) return;

  std::vector<Ready> due;
  std::vector<Ready> later;
  for (Ready& entry : ready_) (entry.frame <= frame ? due : later).push_back(std::move(entry));
  ready_ = std::move(later);
  for (Ready& entry : due) entry.call();
}

void SdkScheduler::TickCurrentWorld() {
  World* world = World::CurrentOrNull();
  if (!world) return;
  Tick(world->realDeltaTime(), Time::frameCount(), world->applicationPaused());
}

void SdkScheduler::Clear() {
  ready_.clear();
  timers_.clear();
}

}  // namespace engine
