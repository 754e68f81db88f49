/*
 * Encodes URL parts, checks URLs and shortens them for logs by scanning bytes, without building a
 * parsed URL object. Both IsHttpUrl() and UrlForLog() find the authority, the part between "://"
 * and the path, and split user info off at its last '@'.
 */
#include "engine/net/Url.h"

namespace engine {
namespace {

bool IsUnreserved(unsigned char c) {
  // Explicit ranges: std::isalnum depends on the locale and may accept bytes above 0x7F.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// Only `text` is folded to lower case, so `prefix` must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Length of "http://" or "https://" at the start of url, 0 when neither.
std::size_t HttpSchemeLength(std::string_view url) {
  if (StartsWithNoCase(url, "http://")) return 7;
  if (StartsWithNoCase(url, "https://")) return 8;
  return 0;
}

}  // namespace

std::string UrlEncode(std::string_view component) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Worst case: each byte becomes three characters.
  out.reserve(component.size() * 3);
  for (const char ch : component) {
    // Unsigned, so a byte such as 0xE9 gives table indexes 14 and 9 ("%E9") and not a negative
    // one.
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

bool IsHttpUrl(std::string_view url) {
  const std::size_t schemeLength = HttpSchemeLength(url);
  if (schemeLength == 0) return false;
  for (const char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7F) return false;
  }
  std::string_view authority = url.substr(schemeLength);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  // What is left is host[:port]; the host must not be empty.
  return !authority.empty() && authority.front() != ':';
}

std::string UrlForLog(std::string_view url) {
  constexpr std::size_t kMaxLength = 200;
  // Cut first, so that a '/' or '@' inside the query cannot be taken for part of the authority.
  url = url.substr(0, url.find_first_of("?#"));
  std::string out;
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd != std::string_view::npos) {
    const std::size_t authorityStart = schemeEnd + 3;
    const std::size_t authorityEnd = url.find('/', authorityStart);
    const std::string_view authority = url.substr(authorityStart, authorityEnd - authorityStart);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
      out.append(url.substr(0, authorityStart));
      url.remove_prefix(authorityStart + at + 1);
    }
  }
  for (const char ch : url) {
    // Tested before each append, so a result of exactly 200 bytes gets no dots.
    if (out.size() >= kMaxLength) {
      out.append("...");
      break;
    }
    const auto c = static_cast<unsigned char>(ch);
    out.push_back(c < 0x20 || c == 0x7F ? '?' : ch);
  }
  return out;
}

}  // namespace engine
