#pragma once

#include <string_view>

namespace game {

/// How the ad components print a bool in their log lines.
constexpr std::string_view BoolText(bool value) {
  return value ? "True" : "False";
}

}  // namespace game
