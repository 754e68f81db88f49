#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What Application::OpenURL may do with a link.
struct UrlDecision {
  bool allowed = false;
  /// The address handed to the system when allowed.
  std::string target;
  /// Why it was refused (one short phrase).
  std::string reason;
};

/// Links are opened only as http or https addresses. "market://details?id=X" becomes
/// `storeWebAddress` followed by X percent-encoded; every other link (other schemes, other
/// market links, control characters, empty hosts, over-long links) is refused.
UrlDecision ResolveOpenUrl(std::string_view url, std::string_view storeWebAddress);

/// Whether an executable file `program` lies in one of the ':'-separated folders of
/// `searchPath` (as $PATH is searched); empty entries are skipped, not taken as the current folder.
bool ProgramOnPath(std::string_view program, std::string_view searchPath);

/// Percent-encodes everything but the unreserved characters A-Z a-z 0-9 - . _ ~.
std::string PercentEncode(std::string_view text);

}  // namespace engine
