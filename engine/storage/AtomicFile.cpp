#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Debug.h"

namespace engine {
namespace {

std::string ErrnoText(int error) {
  return std::strerror(error);
}

void LogFailure(const std::filesystem::path& path, std::string_view step, int error) {
  Debug::LogError("Could not write " + path.string() + ": " + std::string(step) + " failed (" +
                  ErrnoText(error) + "); the previous file is unchanged");
}

// Opens a new temporary file in `dir`; the name carries the pid and a counter so concurrent
// writers (threads or processes) never share one.
int CreateTemporary(const std::filesystem::path& dir, const std::string& base,
                    std::filesystem::path& out) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    out = dir / ("." + base + ".tmp-" + std::to_string(::getpid()) + "-" +
                 std::to_string(counter.fetch_add(1)));
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteFully(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable. Some file systems cannot sync a directory; that is not a
// failure of the write.
int SyncDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = 0;
  if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
  ::close(fd);
  return error;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::string base = path.filename().string();
  if (base.empty() || base == "." || base == "..") {
    LogFailure(path, "naming the file", EINVAL);
    return false;
  }
  const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";

  std::filesystem::path temp;
  const int fd = CreateTemporary(dir, base, temp);
  if (fd < 0) {
    LogFailure(path, "creating a temporary file", errno);
    return false;
  }
  const auto fail = [&](std::string_view step, int error) {
    ::unlink(temp.c_str());
    LogFailure(path, step, error);
    return false;
  };
  if (!WriteFully(fd, bytes)) {
    const int error = errno;
    ::close(fd);
    return fail("writing", error);
  }
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return fail("syncing", error);
  }
  if (::close(fd) != 0) return fail("closing", errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("renaming", errno);

  // The new content is in place; only its durability across a power loss is in doubt.
  if (const int error = SyncDirectory(dir); error != 0) {
    Debug::LogWarning("Wrote " + path.string() + " but could not sync its directory (" +
                      ErrnoText(error) + ")");
  }
  return true;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view text) {
  return Write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace engine
