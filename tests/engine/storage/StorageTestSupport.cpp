/*
 * Supplies the shared pieces of the storage tests: a temporary folder tied to an object's
 * lifetime, a fixture that silences the console, small file helpers and a way to make writes fail.
 * Matching builds on ListNames and shares its sorted order. WithFileSizeLimit changes a limit of
 * the whole process and puts it back once the body returns.
 */
#include "tests/engine/storage/StorageTestSupport.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "engine/core/Debug.h"

namespace engine::test {

TempDir::TempDir() {
  // mkdtemp replaces the X characters in place, so the buffer must be writable, and path_ is set
  // from it afterwards.
  std::string pattern =
      (std::filesystem::temp_directory_path() / "skyramp-storage-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Tests may leave read-only folders behind; make them removable again.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // The iterator enters a subfolder on the next increment, so rights added now come in time.
    // Errors go to ec because an exception leaving a destructor would end the program.
    if (it->is_directory(ec)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
    }
  }
  std::filesystem::remove_all(path_, ec);
}

StorageTest::StorageTest() {
  Debug::SetConsoleEnabled(false);
}
StorageTest::~StorageTest() {
  Debug::SetConsoleEnabled(true);
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

std::string ReadFile(const std::filesystem::path& path) {
  // A file that cannot be opened reads as empty text, the same as an empty file.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> ListNames(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no defined order.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::filesystem::path> Matching(const std::filesystem::path& dir,
                                            const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  for (const auto& name : ListNames(dir)) {
    if (name.rfind(prefix, 0) == 0) found.push_back(dir / name);
  }
  return found;
}

void WithFileSizeLimit(std::uint64_t limitBytes, const std::function<void()>& body) {
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit limited = old;
  // The hard limit stays as it was, so the process may raise the soft one again without
  // privileges.
  limited.rlim_cur = static_cast<rlim_t>(limitBytes);
  // SIGXFSZ ends the process by default; while it is ignored, the write fails with EFBIG instead.
  // It is ignored before the limit applies and restored after the limit is lifted.
  auto* const oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  body();
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
}

}  // namespace engine::test
