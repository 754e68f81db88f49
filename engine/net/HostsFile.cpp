/*
 * Checks host name syntax and resolves names from a hosts-format file by scanning it line by line
 * on each call, with nothing cached. Both entry points drop one trailing dot first, so "host." and
 * "host" are treated alike.
 */
#include "engine/net/HostsFile.h"

#include <arpa/inet.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    // Folds ASCII letters only, so the result does not depend on the locale.
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool IsLabelChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

}  // namespace

bool IsValidHostName(std::string_view name) {
  if (!name.empty() && name.back() == '.') name.remove_suffix(1);
  if (name.empty() || name.size() > 253) return false;
  std::size_t start = 0;
  // `<=` lets a dot left at the end produce an empty label, so "a.." is rejected after losing one
  // dot.
  while (start <= name.size()) {
    const std::size_t dot = std::min(name.find('.', start), name.size());
    const std::string_view label = name.substr(start, dot - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
      return false;
    }
    for (const char c : label) {
      if (!IsLabelChar(c)) return false;
    }
    start = dot + 1;
  }
  return true;
}

std::optional<std::string> LookupHostsFile(std::string_view name, const std::string& path) {
  if (!name.empty() && name.back() == '.') name.remove_suffix(1);
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    std::string address;
    if (!(fields >> address)) continue;
    in_addr parsed{};
    // Skipping IPv6 lines lets a later IPv4 line for the same name still match.
    if (inet_pton(AF_INET, address.c_str(), &parsed) != 1) continue;
    for (std::string alias; fields >> alias;) {
      if (EqualNoCase(alias, name)) return address;
    }
  }
  return std::nullopt;
}

}  // namespace engine
