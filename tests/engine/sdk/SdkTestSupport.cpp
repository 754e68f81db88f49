/*
 * Creates a uniquely named temporary directory for a test and deletes it with its contents when
 * the object goes away.
 */
#include "tests/engine/sdk/SdkTestSupport.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace engine::test {

ScratchDir::ScratchDir() {
  // mkdtemp overwrites the six X characters in place, so it needs a mutable buffer.
  std::string pattern = (std::filesystem::temp_directory_path() / "skyramp-sdk-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  // With an error code, a failed removal is not thrown out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::test
