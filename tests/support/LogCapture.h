#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace engine::test {

/// Records every log line written while it lives.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  /// Lines whose text equals `text` exactly.
  int Count(std::string_view text) const;
  /// Lines whose text contains `fragment`.
  int CountContaining(std::string_view fragment) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  int sinkId_;
};

}  // namespace engine::test
