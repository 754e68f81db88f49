/*
 * Keeps three kinds of timed work: method calls ordered by due time and then by insertion, delayed
 * destructions, and coroutine tasks. RunDue handles them in that order, while RunEndOfFrame
 * resumes just the tasks waiting for the frame's end. Stopping a task merely sets its flag; Sweep
 * later drops flagged tasks and destroys their coroutine frames. The passes sweep once their loops
 * are over, which also catches tasks stopped during a resume.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"

namespace engine {

Scheduler::~Scheduler() {
  Clear();
}

void Scheduler::Clear() {
  calls_ = {};
  destroys_.clear();
  for (auto& task : tasks_) task->stopped = true;
  Sweep();
}

void Scheduler::ScheduleCall(Component& target, int methodIndex, double dueTime,
                             float repeatSeconds) {
  // Remembers the method's epoch at queueing time; if it has changed by the due time, RunDue
  // discards the call.
  const unsigned epoch = target.methods_[static_cast<std::size_t>(methodIndex)].epoch;
  calls_.push(PendingCall{dueTime, nextOrder_++, Handle<Component>(target), methodIndex, epoch,
                          repeatSeconds});
}

void Scheduler::ScheduleDestroy(Object& target, double dueTime) {
  destroys_.push_back({dueTime, Handle<Object>(&target)});
}

void Scheduler::RunDue(double now, double realNow, std::uint64_t frame) {
  // Calls due now; one scheduled by a call for the same instant waits for the next frame.
  const std::uint64_t lastOrder = nextOrder_;
  while (!calls_.empty() && calls_.top().due <= now + 1e-9 && calls_.top().order < lastOrder) {
    PendingCall call = calls_.top();
    calls_.pop();
    Component* target = call.target.get();
    if (!target) continue;
    auto& method = target->methods_[static_cast<std::size_t>(call.methodIndex)];
    if (method.epoch != call.epoch) continue;
    --method.pendingCalls;
    // A repeat is queued before the method runs, so an epoch change made inside the method voids
    // it too. The next time builds on the old due time, not on now: due at 1.0 with a repeat of
    // 0.5 and run at 1.02, it is next due at 1.5.
    if (call.repeatSeconds > 0.0f) {
      ++method.pendingCalls;
      call.due += call.repeatSeconds;
      call.order = nextOrder_++;
      calls_.push(call);
    }
    method.call();
  }

  if (!destroys_.empty()) {
    std::vector<PendingDestroy> due;
    // Entries not yet due move to the front; the rest leave the list before any destruction is
    // requested. Targets already gone read as null, which Destroy ignores.
    auto split = std::partition(destroys_.begin(), destroys_.end(),
                                [now](const PendingDestroy& d) { return d.due > now + 1e-9; });
    due.assign(split, destroys_.end());
    destroys_.erase(split, destroys_.end());
    for (const auto& d : due) Object::Destroy(d.target.get());
  }

  // Sequences started during this pass wait for the next frame.
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The copy keeps the task alive, and indexing survives growth of tasks_ when the resumed
    // sequence starts another.
    const std::shared_ptr<SequenceTask> task = tasks_[i];
    if (task->stopped) continue;
    bool ready = false;
    switch (task->wait) {
      case SequenceTask::Wait::NextFrame:
        ready = frame > task->suspendedFrame;
        break;
      case SequenceTask::Wait::Seconds:
        ready = now + 1e-9 >= task->resumeAt;
        break;
      case SequenceTask::Wait::Realtime:
        ready = realNow + 1e-9 >= task->resumeAt;
        break;
      case SequenceTask::Wait::Until:
        ready = frame > task->suspendedFrame && task->until && task->until();
        break;
      case SequenceTask::Wait::Start:
      case SequenceTask::Wait::EndOfFrame:
        break;
    }
    // Checked again because the predicate itself may have stopped this sequence.
    if (ready && !task->stopped) Resume(*task);
  }
  Sweep();
}

void Scheduler::RunEndOfFrame() {
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<SequenceTask> task = tasks_[i];
    if (!task->stopped && task->wait == SequenceTask::Wait::EndOfFrame) Resume(*task);
  }
  Sweep();
}

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence) {
  auto task = std::make_shared<SequenceTask>();
  task->owner = &owner;
  task->root = sequence.Release();
  if (!task->root) return {};
  task->root.promise().task = task.get();
  task->leaf = task->root;
  tasks_.push_back(task);
  SequenceHandle handle(task);
  // The coroutine was created suspended, so its body first runs here, up to its first wait, before
  // the caller gets the handle.
  Resume(*task);
  Sweep();
  return handle;
}

void Scheduler::Resume(SequenceTask& task) {
  task.running = true;
  // A counter rather than a flag, since a resumed sequence may start another and nest a second
  // Resume.
  ++resumeDepth_;
  task.leaf.resume();
  --resumeDepth_;
  task.running = false;
  // The root decides: a nested sequence may finish while its parent still has work.
  if (task.root.done()) task.stopped = true;
}

void Scheduler::Stop(const SequenceHandle& handle) {
  if (auto task = handle.task_.lock()) task->stopped = true;
  Sweep();
}

void Scheduler::StopAll(const Component& owner) {
  bool any = false;
  for (auto& task : tasks_) {
    if (task->owner == &owner && !task->stopped) {
      task->stopped = true;
      any = true;
    }
  }
  if (any) Sweep();
}

void Scheduler::Sweep() {
  // A frame cannot be destroyed while any sequence is executing (it may be that one).
  if (resumeDepth_ > 0) return;
  std::vector<std::shared_ptr<SequenceTask>> finished;
  auto split = std::stable_partition(tasks_.begin(), tasks_.end(),
                                     [](const auto& task) { return !task->stopped; });
  finished.assign(std::make_move_iterator(split), std::make_move_iterator(tasks_.end()));
  tasks_.erase(split, tasks_.end());
  // Destroying frames runs their locals' destructors, which may stop or start other sequences.
  for (auto& task : finished) {
    if (task->root) {
      task->root.destroy();
      task->root = {};
    }
  }
}

}  // namespace engine
