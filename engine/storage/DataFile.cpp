/*
 * Turns a path into file bytes and bytes into a JSON value, reporting failures as text in the
 * returned result. ReadJsonFile chains the two steps: a failed read ends there and hands on its
 * problem and missing flag, otherwise the bytes are parsed under the nesting limit. The size limit
 * is tested before, during and after the read, because the size reported at the start is only a
 * first estimate.
 */
#include "engine/storage/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is not a regular file (a directory)";
  if (S_ISFIFO(mode)) return "is not a regular file (a FIFO)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is not a regular file (a device)";
  return "is not a regular file";
}

std::string TooLarge(std::uintmax_t maxBytes) {
  return "is larger than " + std::to_string(maxBytes) + " bytes";
}

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

DataFileRead ReadDataFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  DataFileRead result;
  // O_NONBLOCK so that a FIFO put in the file's place cannot hold the open forever.
  const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) {
    // ENOENT also covers a missing parent folder and a link whose target is gone.
    result.missing = errno == ENOENT;
    result.problem = result.missing
                         ? "does not exist"
                         : "cannot be opened (" + std::string(std::strerror(errno)) + ")";
    return result;
  }
  // Examines the open descriptor, not the path, so these checks hold for the very file that is
  // read even if the path is replaced meanwhile.
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    result.problem = "cannot be examined (" + std::string(std::strerror(errno)) + ")";
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.problem = KindOf(info.st_mode);
    return result;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    result.problem = TooLarge(maxBytes);
    return result;
  }
  const int flags = ::fcntl(file.fd, F_GETFL);
  if (flags >= 0) ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK);

  // The file may grow while it is read; never take more than the cap.
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t done = 0;
  while (true) {
    // A full buffer does not prove the end of the file, so it grows and reads on until a read
    // returns 0. With 10000 bytes and a limit of 10000, it grows to 14096, reads 0 and succeeds.
    // An empty file also grows first, since a zero-length request would return 0 without testing
    // for the end.
    if (done == bytes.size()) {
      if (bytes.size() > maxBytes) {
        result.problem = TooLarge(maxBytes);
        return result;
      }
      bytes.resize(bytes.size() + 4096);
    }
    const ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.problem = "cannot be read (" + std::string(std::strerror(errno)) + ")";
      return result;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  // The last growth can reach past the limit, so bytes read into that extra room are caught here.
  if (done > maxBytes) {
    result.problem = TooLarge(maxBytes);
    return result;
  }
  bytes.resize(done);
  result.bytes = std::move(bytes);
  return result;
}

JsonRead ParseJson(std::string_view text, int maxDepth) {
  JsonRead result;
  bool tooDeep = false;
  // The callback sees each object and array as it opens; deeper ones are dropped, not built, so
  // no recursion over them follows (copying or comparing a deep value would overflow the stack).
  const nlohmann::json::parser_callback_t bound =
      [&tooDeep, maxDepth](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // The outermost container opens at depth 0, so with maxDepth 2 the text [[[1]]] trips at
        // its third bracket.
        if (opens && depth >= maxDepth) tooDeep = true;
        return !tooDeep;
      };
  try {
    // Parsing runs to the end of the text even once tooDeep is set, so a later syntax error is
    // reported instead of the depth.
    result.value = nlohmann::json::parse(text.begin(), text.end(), bound);
  } catch (const nlohmann::json::parse_error& error) {
    result.value = nullptr;
    result.problem = "is not valid JSON (byte " + std::to_string(error.byte) + ")";
    return result;
  } catch (const nlohmann::json::exception& error) {
    result.value = nullptr;
    result.problem = std::string("is not readable JSON (") + error.what() + ")";
    return result;
  }
  if (tooDeep) {
    result.value = nullptr;
    result.problem = "nests deeper than " + std::to_string(maxDepth) + " levels";
  }
  return result;
}

JsonFileRead ReadJsonFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                          int maxDepth) {
  JsonFileRead result;
  DataFileRead file = ReadDataFile(path, maxBytes);
  if (!file.bytes) {
    result.missing = file.missing;
    result.problem = std::move(file.problem);
    return result;
  }
  // Assigns only the JsonRead part; missing stays false because the file was there.
  static_cast<JsonRead&>(result) = ParseJson(*file.bytes, maxDepth);
  return result;
}

}  // namespace engine
