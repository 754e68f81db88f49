#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Keeps a second game process off a data directory: an exclusive flock on
/// `<directory>/skyramp.lock`, held while the object lives and released by the kernel when the
/// process ends, crashes included.
class InstanceLock {
 public:
  static constexpr std::string_view kFileName = "skyramp.lock";

  enum class Result { Held, HeldElsewhere, Failed };

  InstanceLock() = default;
  InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  /// Takes the lock of `directory` without waiting: HeldElsewhere when another process (or
  /// another InstanceLock) has it, Failed with `error` when the lock file cannot be opened or
  /// locked at all.
  Result Acquire(const std::filesystem::path& directory, std::string& error);
  bool held() const { return fd_ >= 0; }

 private:
  void Release();

  int fd_ = -1;
};

}  // namespace engine
