/*
 * Replaces files by writing a sibling temporary and renaming it over the target, and cleans up
 * temporaries whose writers have died. A write passes through create, write, sync, close and
 * rename in that order, and a failure at one of these steps ends it with the target untouched. The
 * temporary's name links the two halves: the writer puts its pid there, and the cleanup parses it
 * back to decide whether the file still has a living owner.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {
namespace {

std::string ErrnoText(int error) {
  return std::strerror(error);
}

// The message promises that the previous file is unchanged, so call this only while the rename has
// not succeeded.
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
    // O_EXCL makes the open fail when the name is already there, so a leftover or another writer's
    // file is never reused. The loop then tries the next counter value; other errors return at
    // once with errno set for the caller.
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// One write may take only part of the data: if 4 of 10 bytes go out, the next call starts at
// offset 4 and asks for 6. An interrupted call is repeated; on other errors errno is left for the
// caller.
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

// The writer's pid when `name` is one of our temporary files, else 0.
pid_t TemporaryOwner(const std::string& name) {
  // The last mark counts, since the base name may contain ".tmp-" itself. In
  // ".save.json.tmp-4711-3" it is at 10, the rest is "4711-3" and the owner is 4711.
  const std::size_t mark = name.rfind(".tmp-");
  if (name.size() < 2 || name[0] != '.' || mark == std::string::npos || mark == 0) return 0;
  const std::string rest = name.substr(mark + 5);
  const std::size_t dash = rest.find('-');
  const auto digits = [](std::string_view text) {
    // At most nine digits are accepted, so the largest pid text, 999999999, converts without
    // overflow.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos &&
           text.size() < 10;
  };
  if (dash == std::string::npos || !digits(std::string_view(rest).substr(0, dash)) ||
      !digits(std::string_view(rest).substr(dash + 1))) {
    return 0;
  }
  return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

bool ProcessRuns(pid_t pid) {
  // Signal 0 delivers nothing and only checks the pid. EPERM means the process exists but belongs
  // to someone else, so it counts as running. The pid must be positive, because kill treats zero
  // and negative values as process groups.
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& dir) {
  std::error_code ec;
  int removed = 0;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const pid_t owner = TemporaryOwner(it->path().filename().string());
    // Our own pid is skipped because another thread may be in the middle of a write.
    if (owner <= 0 || owner == ::getpid() || ProcessRuns(owner)) continue;
    // A separate error code keeps trouble with one entry from ending the loop, which stops once ec
    // is set.
    std::error_code typeError;
    if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
    if (std::filesystem::remove(it->path(), typeError)) ++removed;
  }
  if (removed > 0) {
    Debug::Log("Removed " + std::to_string(removed) + " temporary file" +
               (removed == 1 ? "" : "s") + " left by an interrupted save in " + dir.string());
  }
  return removed;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::string base = path.filename().string();
  if (base.empty() || base == "." || base == "..") {
    LogFailure(path, "naming the file", EINVAL);
    return false;
  }
  // The temporary must share the target's directory, because a rename cannot cross file systems. A
  // bare file name has no parent and uses the working directory.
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
    // Saved first, since close and the unlink in fail may overwrite errno.
    const int error = errno;
    ::close(fd);
    return fail("writing", error);
  }
  // The data must reach the disk before the rename, or a power loss could leave the target's name
  // on incomplete content.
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
