#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

/// Parses "debug", "info", "warning", "error" or "off"; false for anything else.
bool ParseLogLevel(std::string_view text, LogLevel& out);

/// The one debug log. Lines are written exactly as given; the level travels beside the text.
class Debug {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Log(std::string_view message) { Write(LogLevel::Info, message); }
  static void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void LogError(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  /// Lines below this level are dropped before they reach any sink.
  static void SetMinimumLevel(LogLevel level);
  static LogLevel MinimumLevel();
  /// Console output (stderr); on by default.
  static void SetConsoleEnabled(bool enabled);
  /// Also append every line to this file; an empty path stops it. False if it cannot be opened.
  static bool SetLogFile(const std::string& path);

  /// Adds a sink that sees every line that passes the level; returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

}  // namespace engine
