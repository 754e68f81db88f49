#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace engine::test {

/// A fresh temporary folder, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

/// Base fixture: a temporary folder and the captured log, with the console kept quiet.
class StorageTest : public ::testing::Test {
 protected:
  StorageTest();
  ~StorageTest() override;

  TempDir dir_;
  LogCapture log_;
};

void WriteFile(const std::filesystem::path& path, const std::string& content);
std::string ReadFile(const std::filesystem::path& path);
/// Names of the entries directly inside `dir`, sorted.
std::vector<std::string> ListNames(const std::filesystem::path& dir);
/// Entries of `dir` whose name starts with `prefix`.
std::vector<std::filesystem::path> Matching(const std::filesystem::path& dir,
                                            const std::string& prefix);

/// Runs `body` with the process's file-size limit at `limitBytes`, so writes beyond it fail with
/// EFBIG as they would on a full disk.
void WithFileSizeLimit(std::uint64_t limitBytes, const std::function<void()>& body);

}  // namespace engine::test
