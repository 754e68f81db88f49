/*
 * Sends each log line to the console, an optional file and any registered sinks, all from one
 * shared state. Debug::Write is the single path: it applies the minimum level, then passes the
 * text to the two spdlog loggers and finally to the sinks. The setters only change that shared
 * state, so they take effect from the next line written.
 */
#include "engine/core/Debug.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
  LogLevel minimum = LogLevel::Info;
  bool console = true;
  std::shared_ptr<spdlog::logger> consoleLogger;
  std::shared_ptr<spdlog::logger> fileLogger;
  std::vector<std::pair<int, Debug::Sink>> sinks;
  int nextSinkId = 1;
};

// Created on first use, so logging works from other files' static initialisers.
LogState& State() {
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
    case LogLevel::Off:
      break;
  }
  return spdlog::level::off;
}

// The pattern prints the bare message, without time or level. The logger's own threshold is the
// lowest one, which leaves filtering to Write alone, and each line is flushed at once so that a
// crash loses little.
std::shared_ptr<spdlog::logger> MakeLogger(std::string name, spdlog::sink_ptr sink) {
  auto logger = std::make_shared<spdlog::logger>(std::move(name), std::move(sink));
  logger->set_pattern("%v");
  logger->set_level(spdlog::level::trace);
  logger->flush_on(spdlog::level::trace);
  return logger;
}

}  // namespace

// Matching is exact and case-sensitive, so "Info" fails; on failure `out` keeps its value.
bool ParseLogLevel(std::string_view text, LogLevel& out) {
  static constexpr std::pair<std::string_view, LogLevel> kNames[] = {
      {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
      {"error", LogLevel::Error}, {"off", LogLevel::Off},
  };
  for (const auto& [name, level] : kNames) {
    if (name == text) {
      out = level;
      return true;
    }
  }
  return false;
}

void Debug::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  // With the minimum at Off (4), even Error (3) is dropped. A line sent at level Off itself would
  // pass that comparison, hence the second test.
  if (level < state.minimum || level == LogLevel::Off) return;
  if (state.console) {
    if (!state.consoleLogger) {
      state.consoleLogger =
          MakeLogger("console", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    }
    // The text goes in as an argument, not as the format string, so braces in a message are
    // printed as they stand.
    state.consoleLogger->log(ToSpdlog(level), "{}", message);
  }
  if (state.fileLogger) state.fileLogger->log(ToSpdlog(level), "{}", message);
  // A sink may remove itself while it runs.
  const auto sinks = state.sinks;
  // Walking a copy means a sink removed during the loop still gets this line, and one added during
  // it starts with the next.
  for (const auto& [id, sink] : sinks) sink(level, message);
}

void Debug::SetMinimumLevel(LogLevel level) {
  State().minimum = level;
}
LogLevel Debug::MinimumLevel() {
  return State().minimum;
}
void Debug::SetConsoleEnabled(bool enabled) {
  State().console = enabled;
}

bool Debug::SetLogFile(const std::string& path) {
  LogState& state = State();
  // The old file is let go before the new one is tried, so a failed open leaves no file log at
  // all. The `false` passed to the sink means append, not truncate.
  state.fileLogger.reset();
  if (path.empty()) return true;
  try {
    state.fileLogger =
        MakeLogger("file", std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false));
  } catch (const spdlog::spdlog_ex&) {
    return false;
  }
  return true;
}

int Debug::AddSink(Sink sink) {
  LogState& state = State();
  // Ids start at 1 and are not reused, so removing a stale id cannot hit a newer sink.
  const int id = state.nextSinkId++;
  state.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Debug::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
