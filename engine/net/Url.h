#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Percent-encodes every byte except the RFC 3986 unreserved set (A-Z a-z 0-9 - . _ ~), so the
/// result is safe as one query value or path segment. Hex digits are upper case.
std::string UrlEncode(std::string_view component);

/// True for an absolute http:// or https:// URL (scheme case-insensitive) with a non-empty host
/// and no spaces or control characters.
bool IsHttpUrl(std::string_view url);

/// The URL as it may appear in a log line: user info, query and fragment dropped (they may carry
/// tokens), control characters replaced and the length capped.
std::string UrlForLog(std::string_view url);

}  // namespace engine
