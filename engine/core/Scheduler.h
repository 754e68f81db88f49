#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {

class Component;

/// Delayed calls by name, delayed destruction and timed sequences of one world.
class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void ScheduleCall(Component& target, int methodIndex, double dueTime, float repeatSeconds);
  void ScheduleDestroy(Object& target, double dueTime);

  SequenceHandle Start(Component& owner, Sequence sequence);
  void Stop(const SequenceHandle& handle);
  void StopAll(const Component& owner);

  /// Runs the calls, destructions and sequences due at `now` (scaled) / `realNow` (unscaled).
  void RunDue(double now, double realNow, std::uint64_t frame);
  /// Resumes the sequences waiting for the end of the frame.
  void RunEndOfFrame();

  /// Drops everything still scheduled (world teardown).
  void Clear();

  std::size_t pendingCallCount() const { return calls_.size(); }
  std::size_t sequenceCount() const { return tasks_.size(); }

 private:
  struct PendingCall {
    double due;
    std::uint64_t order;
    Handle<Component> target;
    int methodIndex;
    unsigned epoch;
    float repeatSeconds;
    bool operator>(const PendingCall& other) const {
      return due != other.due ? due > other.due : order > other.order;
    }
  };
  struct PendingDestroy {
    double due;
    Handle<Object> target;
  };

  void Resume(SequenceTask& task);
  void Sweep();

  std::priority_queue<PendingCall, std::vector<PendingCall>, std::greater<>> calls_;
  std::vector<PendingDestroy> destroys_;
  std::vector<std::shared_ptr<SequenceTask>> tasks_;
  std::uint64_t nextOrder_ = 0;
  int resumeDepth_ = 0;  // sweeping waits until no sequence is mid-resume
};

}  // namespace engine
