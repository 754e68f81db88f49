#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

/// The deferred work of one SDK stand-in: calls posted for a later frame and real-time timers
/// (load latency, video length). The owner's BeginFrame ticks it; while the application is
/// paused nothing runs, so callbacks arrive after the resume, as on a phone.
class SdkScheduler {
 public:
  using Call = std::function<void()>;

  /// Runs `call` at the start of a later frame than this one.
  void Post(Call call);
  /// Runs `call` once `realSeconds` of real time have passed (at the earliest on the next
  /// frame). Returns an id for Cancel.
  int After(float realSeconds, Call call);
  void Cancel(int id);
  /// Advances the timers by `realSeconds`, then, unless paused, runs everything due in frame
  /// `frame` in the order it became due. Work posted meanwhile waits for a later frame.
  void Tick(float realSeconds, std::uint64_t frame, bool paused);
  /// Convenience for BeginFrame: ticks with the current world's real frame time, frame count and
  /// pause state.
  void TickCurrentWorld();

  std::size_t pendingCount() const { return ready_.size() + timers_.size(); }
  void Clear();

 private:
  struct Ready {
    std::uint64_t frame;  // runs in this frame or later
    Call call;
  };
  struct Timer {
    int id;
    std::uint64_t created;  // the frame it was set in; it starts counting in the next one
    float remaining;
    Call call;
  };

  std::vector<Ready> ready_;
  std::vector<Timer> timers_;
  int nextId_ = 1;
};

}  // namespace engine
