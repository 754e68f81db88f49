/*
 * Collects log lines through a sink that is registered with Debug for as long as the object lives.
 * The sink copies each text, because a string_view does not own its characters, and the counting
 * methods scan those copies. It captures this, so the destructor has to remove it.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace engine::test {

LogCapture::LogCapture()
    : sinkId_(Debug::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
  Debug::RemoveSink(sinkId_);
}

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

int LogCapture::CountContaining(std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.text.find(fragment) != std::string::npos;
  }));
}

}  // namespace engine::test
