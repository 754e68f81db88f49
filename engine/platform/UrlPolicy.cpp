/*
 * Decides from text alone whether a link may be opened and under which address; it opens nothing
 * itself. ResolveOpenUrl screens length and characters first, then either rebuilds a market link
 * on top of the store's web address or passes an http or https link on unchanged. The outcome is a
 * UrlDecision holding a target or a reason, not both. ProgramOnPath is separate and reads the file
 * system to find an executable.
 */
#include "engine/platform/UrlPolicy.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

namespace engine {
namespace {

// The refusal text in ResolveOpenUrl spells this number out, so the two must change together.
constexpr std::size_t kMaxUrlLength = 2048;
constexpr std::string_view kMarketDetails = "market://details?";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    // The casts matter: std::tolower is undefined for a negative char, which bytes from 0x80 up
    // can be.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// Spaces and control characters never belong in a link we pass on; they are how a link smuggles
// a second argument or a header.
bool HasUnsafeCharacters(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so UTF-8 text is not refused here.
    return u <= 0x20 || u == 0x7f;
  });
}

bool IsWebAddress(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  const std::size_t hostEnd = rest.find_first_of("/?#");
  const std::string_view host = rest.substr(0, hostEnd);
  return !host.empty() && host.front() != '@' && host.front() != ':';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> PercentDecode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i] == '+' ? ' ' : text[i]);
      continue;
    }
    // A '%' needs two characters after it. "%4" is refused, while "%41" gives 4 * 16 + 1 = 65, the
    // letter A.
    if (i + 2 >= text.size()) return std::nullopt;
    const int hi = HexValue(text[i + 1]);
    const int lo = HexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return out;
}

// The value of `id` in a query string "a=b&id=X#frag".
std::optional<std::string_view> QueryId(std::string_view query) {
  query = query.substr(0, query.find('#'));
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    // The key must start the pair, so "uid=5" does not match, and the first "id=" wins.
    // "hl=en&id=X#top" gives X. The value may be empty, which the caller has to check, and it is a
    // view into the text passed in.
    if (pair.substr(0, 3) == "id=") return pair.substr(3);
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

UrlDecision Refuse(std::string reason) {
  return {false, {}, std::move(reason)};
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(c);
    } else {
      out.push_back('%');
      // Works byte by byte, high four bits first: a space (0x20) becomes %20, and a two-byte UTF-8
      // letter becomes two escapes.
      out.push_back(kHex[u >> 4]);
      out.push_back(kHex[u & 0x0f]);
    }
  }
  return out;
}

UrlDecision ResolveOpenUrl(std::string_view url, std::string_view storeWebAddress) {
  if (url.empty()) return Refuse("empty link");
  if (url.size() > kMaxUrlLength) return Refuse("link longer than 2048 characters");
  if (HasUnsafeCharacters(url)) return Refuse("space or control character in the link");

  // This block returns on each path, so a market link never reaches the web checks below.
  if (StartsWithNoCase(url, "market:")) {
    if (!StartsWithNoCase(url, kMarketDetails)) return Refuse("only market://details links open");
    const auto rawId = QueryId(url.substr(kMarketDetails.size()));
    if (!rawId) return Refuse("market link without an id");
    const auto id = PercentDecode(*rawId);
    if (!id || id->empty()) return Refuse("market link with an empty or malformed id");
    // The configured address goes through the same character and host tests as a link, because it
    // becomes the start of the target.
    if (HasUnsafeCharacters(storeWebAddress) || !IsWebAddress(storeWebAddress)) {
      return Refuse("no store web address in the settings");
    }
    // Decoding and encoding again keeps the id a single value: "a%26b" decodes to "a&b" and goes
    // out as "a%26b", not doubled to "a%2526b". The id is simply appended, so the configured
    // address must already end where it belongs, for example in "?id=".
    return {true, std::string(storeWebAddress) + PercentEncode(*id), {}};
  }
  if (IsWebAddress(url)) return {true, std::string(url), {}};
  // Nothing is allowed from here on; this only gives a more exact reason for a web link that
  // failed the host test.
  if (StartsWithNoCase(url, "http:") || StartsWithNoCase(url, "https:")) {
    return Refuse("web link without a host");
  }
  return Refuse("only http, https and market links open");
}

bool ProgramOnPath(std::string_view program, std::string_view searchPath) {
  // A name containing '/' is a path and not something to look up in the folders.
  if (program.empty() || program.find('/') != std::string_view::npos) return false;
  while (!searchPath.empty()) {
    const std::size_t colon = searchPath.find(':');
    const std::string_view folder = searchPath.substr(0, colon);
    // Moves past this entry before the empty check below; otherwise an empty entry would be read
    // again forever.
    searchPath =
        colon == std::string_view::npos ? std::string_view{} : searchPath.substr(colon + 1);
    if (folder.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(folder) / program;
    std::error_code error;
    // The error code overload returns false for a missing folder instead of throwing. The file
    // type is checked as well because directories usually pass the X_OK test too.
    if (std::filesystem::is_regular_file(candidate, error) &&
        ::access(candidate.c_str(), X_OK) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace engine
