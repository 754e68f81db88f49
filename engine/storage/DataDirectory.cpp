/*
 * Keeps the program's data files in one per-user folder and reads, writes and deletes them by
 * plain name. Each operation first turns its name into a path through the same check, which keeps
 * names inside the root folder. Reads go through a size-limited loader, while writes create the
 * folder if needed and then replace the file atomically. A process-wide current directory is
 * resolved from the environment on first use unless one was set before.
 */
#include "engine/storage/DataDirectory.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFile.h"

namespace engine {
namespace {

constexpr std::string_view kAppFolder = "skyramp";

// Names can hold anything; the log shows control bytes as escapes so the line stays one line.
std::string Printable(std::string_view name) {
  std::string out;
  for (const char c : name) {
    // Without the cast, bytes from 0x80 up could be negative where char is signed and would be
    // escaped as control bytes. A newline becomes \x0a, while UTF-8 text passes through.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02x", byte);
      out += buffer;
    } else {
      out += c;
    }
  }
  return out;
}

// The function-local static is built on first use, so the slot is ready even for callers that run
// during static initialisation.
std::unique_ptr<DataDirectory>& CurrentSlot() {
  static std::unique_ptr<DataDirectory> current;
  return current;
}

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

// Shared by the text and byte reads. A missing file gives nothing without a log line, since that
// is an ordinary case; a file that is there but cannot be read is logged. Text is moved out of the
// loader's result, bytes are copied into a vector.
template <typename Container>
std::optional<Container> ReadWhole(const DataDirectory& dir, std::string_view name) {
  const auto path = dir.PathFor(name);
  if (!path) return std::nullopt;
  DataFileRead file = ReadDataFile(*path, DataDirectory::kMaxReadBytes);
  if (file.missing) return std::nullopt;
  if (!file.bytes) {
    Debug::LogError("Could not read " + path->string() + ": it " + file.problem);
    return std::nullopt;
  }
  if constexpr (std::is_same_v<Container, std::string>) {
    return std::move(*file.bytes);
  } else {
    return Container(file.bytes->begin(), file.bytes->end());
  }
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(const std::filesystem::path& explicitPath) {
  return Resolve(explicitPath, Env("XDG_DATA_HOME"), Env("HOME"));
}

// With an XDG_DATA_HOME of "data" and a HOME of /home/p, the relative value is skipped and the
// result is /home/p/.local/share/skyramp. An explicit path is returned as given, without the
// application folder added.
std::filesystem::path DataDirectory::Resolve(const std::filesystem::path& explicitPath,
                                             std::string_view xdgDataHome, std::string_view home) {
  if (!explicitPath.empty()) return explicitPath;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (!xdgDataHome.empty() && std::filesystem::path(xdgDataHome).is_absolute()) {
    return std::filesystem::path(xdgDataHome) / kAppFolder;
  }
  if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
  Debug::LogWarning("Neither XDG_DATA_HOME nor HOME is set; keeping data in ./skyramp-data");
  return std::filesystem::path("skyramp-data");
}

const DataDirectory& DataDirectory::Current() {
  auto& slot = CurrentSlot();
  // The environment is read only when the slot is empty, so later changes to it do not move the
  // current directory.
  if (!slot) slot = std::make_unique<DataDirectory>(Resolve({}));
  return *slot;
}

void DataDirectory::SetCurrent(DataDirectory directory) {
  // The old object is destroyed here, so references obtained earlier from Current() must not be
  // used afterwards.
  CurrentSlot() = std::make_unique<DataDirectory>(std::move(directory));
}

bool DataDirectory::IsValidFileName(std::string_view name) {
  // Two dots are refused anywhere, so "a..b" fails as well as "..". A NUL is refused because
  // system calls would end the path there and reach a different file.
  return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool DataDirectory::EnsureExists() const {
  std::error_code ec;
  if (std::filesystem::is_directory(root_, ec)) return true;
  std::filesystem::create_directories(root_, ec);
  if (ec || !std::filesystem::is_directory(root_)) {
    Debug::LogError("Could not create the data directory " + root_.string() + ": " +
                    (ec ? ec.message() : "not a directory"));
    return false;
  }
  return true;
}

std::optional<std::filesystem::path> DataDirectory::PathFor(std::string_view name) const {
  if (!IsValidFileName(name)) {
    // The name is escaped because a rejected one may hold line breaks that would split the log
    // line.
    Debug::LogError("Rejected data file name \"" + Printable(name) +
                    "\": a name must be non-empty and hold no '/', \"..\" or NUL");
    return std::nullopt;
  }
  return root_ / std::filesystem::path(std::string(name));
}

// An invalid name is logged and reads as absent; so does a directory of that name, as only regular
// files count.
bool DataDirectory::Exists(std::string_view name) const {
  const auto path = PathFor(name);
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::string> DataDirectory::ReadAllText(std::string_view name) const {
  return ReadWhole<std::string>(*this, name);
}

std::optional<std::vector<std::uint8_t>> DataDirectory::ReadAllBytes(std::string_view name) const {
  return ReadWhole<std::vector<std::uint8_t>>(*this, name);
}

bool DataDirectory::WriteAllText(std::string_view name, std::string_view text) const {
  return WriteAllBytes(name,
                       std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool DataDirectory::WriteAllBytes(std::string_view name,
                                  std::span<const std::uint8_t> bytes) const {
  const auto path = PathFor(name);
  // The name is checked first, so a rejected one does not create the folder. Only writes create
  // it; reads of a folder that does not exist yet simply find nothing.
  if (!path || !EnsureExists()) return false;
  return AtomicFile::Write(*path, bytes);
}

bool DataDirectory::Delete(std::string_view name) const {
  const auto path = PathFor(name);
  if (!path) return false;
  std::error_code ec;
  // Removing a file that is not there sets no error, so deleting twice succeeds both times. Only a
  // real failure, such as missing permission, gives false.
  std::filesystem::remove(*path, ec);
  if (ec) {
    Debug::LogError("Could not delete " + path->string() + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace engine
