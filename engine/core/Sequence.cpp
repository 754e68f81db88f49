/*
 * Links coroutines to the SequenceTask that the scheduler polls. Each wait type records the
 * suspended coroutine as the task's leaf together with its resume condition, and the scheduler
 * later resumes that leaf. A nested Sequence shares its parent's task and hands control back to
 * the parent when it ends.
 */
#include "engine/core/Sequence.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
void SuspendOn(Sequence::handle_type waiting, SequenceTask::Wait wait) {
  SequenceTask* task = waiting.promise().task;
  task->leaf = waiting;
  task->wait = wait;
  task->suspendedFrame = Time::frameCount();
}
}  // namespace

void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Sequence stopped by an exception: ") + e.what());
  } catch (...) {
    Debug::LogError("Sequence stopped by an exception");
  }
  // Ends the whole chain: the final awaiter sees the flag and does not continue a waiting parent,
  // which therefore never receives the exception.
  if (task) task->stopped = true;
}

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(handle_type finished) noexcept {
  promise_type& promise = finished.promise();
  if (promise.continuation && promise.task && !promise.task->stopped) {
    promise.task->leaf = promise.continuation;
    return promise.continuation;
  }
  // With no parent to continue, or a stopped task, control returns to the scheduler's resume call.
  return std::noop_coroutine();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(handle_type parent) noexcept {
  promise_type& child = handle_.promise();
  child.task = parent.promise().task;
  child.continuation = parent;
  child.task->leaf = handle_;
  // Returning the child's handle starts it at once, without a trip through the scheduler.
  return handle_;
}

bool SequenceHandle::running() const {
  const auto task = task_.lock();
  return task && !task->stopped;
}

void SequenceHandle::await_suspend(Sequence::handle_type waiting) const {
  SuspendOn(waiting, SequenceTask::Wait::Until);
  // The weak pointer keeps the wait from prolonging the other task's life; an expired one counts
  // as ended.
  waiting.promise().task->until = [task = task_] {
    const auto locked = task.lock();
    return !locked || locked->stopped;
  };
}

void WaitForSeconds::await_suspend(Sequence::handle_type waiting) const {
  SuspendOn(waiting, SequenceTask::Wait::Seconds);
  // Awaited at time 10 with 2 seconds, this becomes ready at 12.
  waiting.promise().task->resumeAt = Time::timeAsDouble() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Sequence::handle_type waiting) const {
  SuspendOn(waiting, SequenceTask::Wait::Realtime);
  waiting.promise().task->resumeAt = static_cast<double>(Time::unscaledTime()) + seconds;
}

void NextFrame::await_suspend(Sequence::handle_type waiting) const {
  SuspendOn(waiting, SequenceTask::Wait::NextFrame);
}

void EndOfFrame::await_suspend(Sequence::handle_type waiting) const {
  SuspendOn(waiting, SequenceTask::Wait::EndOfFrame);
}

void WaitUntil::await_suspend(Sequence::handle_type waiting) {
  SuspendOn(waiting, SequenceTask::Wait::Until);
  waiting.promise().task->until = std::move(predicate);
}

}  // namespace engine
