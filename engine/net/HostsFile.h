#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// True for a syntactically valid DNS host name (letters, digits, hyphens; labels of 1-63).
bool IsValidHostName(std::string_view name);

/// The first IPv4 address the hosts file gives for `name` (case-insensitive, aliases included),
/// read without touching DNS. Empty when the file is unreadable or has no such IPv4 entry.
std::optional<std::string> LookupHostsFile(std::string_view name, const std::string& path);

}  // namespace engine
