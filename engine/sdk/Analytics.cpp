/*
 * Stamps each reported event with the UTC time, hands it to the recorders, then formats it as one
 * JSON line and appends that to a file in the data directory. Recorders come first, so they
 * receive events even when file writing is off or the directory cannot be created. The append step
 * rolls the file over at its size cap and shares one warning flag across calls, which a successful
 * write clears.
 */
#include "engine/sdk/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/sdk/AnalyticsRecorder.h"
#include "engine/storage/DataDirectory.h"

namespace engine {
namespace {
// One warning per run of failures, so a read-only disk does not flood the log.
bool gWarned = false;

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::ordered_json {
        using V = std::decay_t<decltype(v)>;
        // An absent value becomes JSON null, so its parameter name still appears in the line.
        if constexpr (std::is_same_v<V, std::monostate>) {
          return nullptr;
        } else {
          return v;
        }
      },
      value.storage());
}
}  // namespace

void Analytics::ReportEvent(std::string_view name, const AnalyticsParameters& params) {
  const AnalyticsEvent event{std::string(name), params, Time::UtcNow()};
  AnalyticsRecorder::Deliver(event);
  if (!FileEnabled()) return;
  const DataDirectory& directory = DataDirectory::Current();
  if (!directory.EnsureExists()) return;
  if (const auto path = directory.PathFor(kFileName)) AppendLine(*path, FormatLine(event));
}

void Analytics::CustomEvent(std::string_view name) {
  ReportEvent(name, {});
}

bool Analytics::FileEnabled() {
  return BuildSettings::GetBool("sdk.analytics.writeFile", true);
}

std::string Analytics::FormatTime(Time::UtcClock::time_point time) {
  using namespace std::chrono;
  const auto sinceEpoch = time.time_since_epoch();
  // Rounding down rather than toward zero keeps the milliseconds non-negative before 1970: -0.25 s
  // splits into -1 s and 750 ms, giving 23:59:59.750.
  const auto wholeSeconds = floor<seconds>(sinceEpoch);
  const auto millis = duration_cast<milliseconds>(sinceEpoch - wholeSeconds).count();
  const std::time_t t = static_cast<std::time_t>(wholeSeconds.count());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buffer[96];
  std::snprintf(buffer, sizeof(buffer), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                static_cast<int>(millis));
  return buffer;
}

std::string Analytics::FormatLine(const AnalyticsEvent& event) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // The ordered JSON type keeps insertion order; the default one would sort the names.
  for (const auto& [name, value] : event.params.entries()) params[name] = ToJson(value);
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["name"] = event.name;
  line["params"] = std::move(params);
  line["time"] = FormatTime(event.time);
  // Names come from the game's code, but a bad byte must not lose the event.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool Analytics::AppendLine(const std::filesystem::path& path, std::string_view line,
                           std::uintmax_t maxBytes) {
  std::string data(line);
  data.push_back('\n');
  // O_APPEND makes each whole-line write land at the end, even with another writer.
  const auto open = [&path] {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  };
  int fd = open();
  struct stat info {};
  // The newline counts towards the cap. With a cap of 100 and a 90-byte file, a 9-byte line makes
  // exactly 100 and stays, while a 10-byte line makes 101 and rolls over. An empty file is never
  // moved, so a line longer than the cap is still written.
  if (fd >= 0 && ::fstat(fd, &info) == 0 && info.st_size > 0 &&
      static_cast<std::uintmax_t>(info.st_size) + data.size() > maxBytes) {
    ::close(fd);
    const std::filesystem::path old = path.string() + ".1";
    // A rename replaces an existing ".1" file. If it fails, the reopen below finds the same file
    // and the line is still appended there.
    if (::rename(path.c_str(), old.c_str()) == 0) {
      Debug::Log("Analytics: " + path.filename().string() + " reached " +
                 std::to_string(info.st_size) + " bytes; moved to " + old.filename().string());
    }
    fd = open();
  }
  bool ok = fd >= 0;
  // Saved now because the later close and logging may overwrite errno.
  int error = ok ? 0 : errno;
  std::size_t written = 0;
  // A write may accept only part of the data, so each pass continues from the bytes already
  // written; an interrupted call is simply retried.
  while (ok && written < data.size()) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      error = errno;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  if (fd >= 0) ::close(fd);
  if (!ok) {
    if (!gWarned) {
      Debug::LogWarning("Analytics: cannot append to " + path.string() + ": " +
                        std::strerror(error));
    }
    gWarned = true;
    return false;
  }
  gWarned = false;
  return true;
}

}  // namespace engine
