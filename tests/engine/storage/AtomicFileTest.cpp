/*
 * Checks that an atomic write either replaces the target or leaves the old content intact, with no
 * temporary file left beside it. The failure tests break the creating, the writing or the renaming
 * step, and the log text shows which step gave up. Directory listings are compared in full, so a
 * leftover under whatever name would be noticed.
 */
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using AtomicFileTest = test::StorageTest;
using test::ListNames;
using test::ReadFile;
using test::WriteFile;

TEST_F(AtomicFileTest, ReplacesContentAndLeavesNoTemporaryFile) {
  const auto target = dir_ / "vehicle3Data";
  ASSERT_TRUE(AtomicFile::Write(target, std::string_view("first")));
  ASSERT_TRUE(AtomicFile::Write(target, std::string_view("second, longer")));
  EXPECT_EQ(ReadFile(target), "second, longer");
  EXPECT_EQ(ListNames(dir_.path()), std::vector<std::string>{"vehicle3Data"});
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(AtomicFileTest, FailedRenameKeepsTheOldEntryAndRemovesTheTemporary) {
  // A non-empty directory cannot be renamed over, so the rename step fails.
  const auto target = dir_ / "busy";
  std::filesystem::create_directory(target);
  WriteFile(target / "inside", "old");
  EXPECT_FALSE(AtomicFile::Write(target, std::string_view("new")));
  EXPECT_EQ(ReadFile(target / "inside"), "old");
  EXPECT_EQ(ListNames(dir_.path()), std::vector<std::string>{"busy"});
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].text.find("renaming failed"), std::string::npos)
      << log_.lines()[0].text;
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldContent) {
  const auto target = dir_ / "record";
  WriteFile(target, "old content");
  // 65,536 bytes against a limit of 4,096 cannot fit, so the failure comes in the writing step,
  // after the temporary file has been created.
  const std::string big(64 * 1024, 'x');
  // Starts as true so that the check below fails if the lambda never assigns it.
  bool result = true;
  test::WithFileSizeLimit(4096, [&] { result = AtomicFile::Write(target, std::string_view(big)); });
  EXPECT_FALSE(result);
  EXPECT_EQ(ReadFile(target), "old content");
  EXPECT_EQ(ListNames(dir_.path()), std::vector<std::string>{"record"});
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].text.find("writing failed"), std::string::npos) << log_.lines()[0].text;
}

TEST_F(AtomicFileTest, MissingFolderFailsWithOneLine) {
  // Write does not create missing parent folders, so the temporary file has nowhere to go.
  EXPECT_FALSE(AtomicFile::Write(dir_ / "absent" / "f", std::string_view("x")));
  EXPECT_EQ(log_.CountContaining("creating a temporary file failed"), 1);
}

TEST_F(AtomicFileTest, UnwritableFolderKeepsTheOldContent) {
  const auto folder = dir_ / "locked";
  std::filesystem::create_directory(folder);
  WriteFile(folder / "f", "old");
  // Others need the execute bit on the scratch directory, because the unprivileged child below has
  // to pass through it to reach the locked folder.
  std::filesystem::permissions(dir_.path(), std::filesystem::perms::owner_all |
                                                std::filesystem::perms::group_exec |
                                                std::filesystem::perms::others_exec);
  // Without the write bit no new entry can be created in the folder, which stops the write at its
  // temporary file.
  std::filesystem::permissions(
      folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                  std::filesystem::perms::group_exec | std::filesystem::perms::others_exec);

  bool written = true;
  if (::geteuid() != 0) {
    written = AtomicFile::Write(folder / "f", std::string_view("new"));
    EXPECT_EQ(log_.CountContaining("creating a temporary file failed"), 1);
  } else {
    // Root ignores folder permissions; try as an unprivileged user in a child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The group is changed first, since after setuid the process no longer has the right to do
      // it. The exit code carries the outcome to the parent: 2 when privileges could not be
      // dropped, 1 when the write claimed success, 0 for the expected failure. _exit skips the
      // exit handlers and buffered output inherited from the parent.
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
      ::_exit(AtomicFile::Write(folder / "f", std::string_view("new")) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot drop privileges here";
    // The child logs into its own copy of the memory, so this branch judges by the exit code and
    // does not count log lines.
    written = WEXITSTATUS(status) == 1;
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFile(folder / "f"), "old");
  EXPECT_EQ(ListNames(folder), std::vector<std::string>{"f"});
}

}  // namespace
}  // namespace engine
