#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;
struct SequenceTask;

/// A timed sequence: a C++20 coroutine started by a component with StartCoroutine. It runs on the
/// main thread until its first wait, then resumes after Update once the wait is over. Awaiting
/// another Sequence runs it to its end before continuing.
class Sequence {
 public:
  struct promise_type;
  using handle_type = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(handle_type finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    SequenceTask* task = nullptr;
    std::coroutine_handle<> continuation;

    Sequence get_return_object() { return Sequence(handle_type::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception();
  };

  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  // Awaiting a nested sequence.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(handle_type parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class Scheduler;
  explicit Sequence(handle_type handle) : handle_(handle) {}
  handle_type Release() {
    handle_type h = handle_;
    handle_ = {};
    return h;
  }

  handle_type handle_;
};

/// Identifies one started sequence; stopping or querying a finished one is harmless.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  /// True until the sequence ends or is stopped.
  bool running() const;
  /// Awaiting a handle waits for that sequence to end.
  bool await_ready() const noexcept { return !running(); }
  void await_suspend(Sequence::handle_type waiting) const;
  void await_resume() const noexcept {}

 private:
  friend class Scheduler;
  explicit SequenceHandle(std::weak_ptr<SequenceTask> task) : task_(std::move(task)) {}
  std::weak_ptr<SequenceTask> task_;
};

/// Resumes after this many seconds of scaled time, in the first pass of due work (after
/// Update) at or past that time. So a wait of 0 awaited before the pass (in Start, Update or an
/// earlier step of a frame) resumes later in the same frame, unlike NextFrame; awaited from
/// within the pass or after it (LateUpdate, EndOfFrame), it resumes in the next frame.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::handle_type waiting) const;
  void await_resume() const noexcept {}
};

/// Resumes after this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::handle_type waiting) const;
  void await_resume() const noexcept {}
};

/// Resumes in the next frame, after Update (never in the frame it was awaited in).
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::handle_type waiting) const;
  void await_resume() const noexcept {}
};

/// Resumes at the end of this frame, after rendering.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::handle_type waiting) const;
  void await_resume() const noexcept {}
};

/// Resumes in the first later frame in which the predicate holds.
///
/// g++ 12 destroys temporaries inside a co_await operand twice, so a predicate that owns
/// something (a lambda capturing a shared_ptr or a string) must be awaited through a named
/// variable: `WaitUntil answered{[result] {...}}; co_await answered;`. Capturing only `this` or
/// raw pointers is safe inline.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::handle_type waiting);
  void await_resume() const noexcept {}
};

/// The scheduler's record of one started sequence (shared by its nested sequences).
struct SequenceTask {
  enum class Wait { Start, NextFrame, Seconds, Realtime, Until, EndOfFrame };

  Component* owner = nullptr;
  Sequence::handle_type root;
  std::coroutine_handle<> leaf;
  Wait wait = Wait::Start;
  double resumeAt = 0.0;
  std::uint64_t suspendedFrame = 0;
  std::function<bool()> until;
  bool running = false;
  bool stopped = false;
};

}  // namespace engine
