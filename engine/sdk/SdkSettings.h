#pragma once

#include <string_view>

namespace engine::sdk_detail {

/// Seconds from the settings, 0..3600; absent gives `fallback`, bad values are logged.
float ReadSeconds(std::string_view path, float fallback);

}  // namespace engine::sdk_detail
