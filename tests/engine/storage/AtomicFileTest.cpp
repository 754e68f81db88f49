/*
 * Checks that an atomic write either replaces the target completely or leaves the old content in
 * place, with no temporary file left behind. The failures are provoked at different steps:
 * creating the temporary, writing it and renaming it, and the log must name the step. The last
 * test covers the clean-up at start, which reads the process id in a temporary's name to tell
 * leftovers of ended processes from files still in use.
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
  // Listing the whole folder catches a leftover temporary whatever its name is.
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
  const std::string big(64 * 1024, 'x');
  // Starts as true, so the check below also fails if the write was never tried.
  bool result = true;
  // The 64 KiB of content cannot fit under a limit of 4096 bytes, so the temporary can be created
  // but not written in full.
  test::WithFileSizeLimit(4096, [&] { result = AtomicFile::Write(target, std::string_view(big)); });
  EXPECT_FALSE(result);
  EXPECT_EQ(ReadFile(target), "old content");
  EXPECT_EQ(ListNames(dir_.path()), std::vector<std::string>{"record"});
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].text.find("writing failed"), std::string::npos) << log_.lines()[0].text;
}

TEST_F(AtomicFileTest, MissingFolderFailsWithOneLine) {
  // Write does not create missing folders; the temporary goes beside the target, so its creation
  // is what fails.
  EXPECT_FALSE(AtomicFile::Write(dir_ / "absent" / "f", std::string_view("x")));
  EXPECT_EQ(log_.CountContaining("creating a temporary file failed"), 1);
}

TEST_F(AtomicFileTest, UnwritableFolderKeepsTheOldContent) {
  const auto folder = dir_ / "locked";
  std::filesystem::create_directory(folder);
  WriteFile(folder / "f", "old");
  // The outer folder gets search permission for everyone, so that the unprivileged child below can
  // still reach the locked one.
  std::filesystem::permissions(dir_.path(), std::filesystem::perms::owner_all |
                                                std::filesystem::perms::group_exec |
                                                std::filesystem::perms::others_exec);
  // Without write permission on the folder no entry can be added or renamed in it, whatever the
  // permissions of the file inside.
  std::filesystem::permissions(
      folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                  std::filesystem::perms::group_exec | std::filesystem::perms::others_exec);

  bool written = true;
  if (::geteuid() != 0) {
    written = AtomicFile::Write(folder / "f", std::string_view("new"));
    // Checked only in this branch. In the other, the log line is written in the child's copy of
    // memory and ends with it.
    EXPECT_EQ(log_.CountContaining("creating a temporary file failed"), 1);
  } else {
    // Root ignores folder permissions; try as an unprivileged user in a child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit code: 0 when the write was refused, 1 when it went
    // through, 2 when it could not change its user. It leaves with _exit so that it runs no
    // destructors or exit handlers, which could remove the folder the parent is still using.
    if (child == 0) {
      // The group has to change first, because the process loses the right to do so once it has
      // given up root.
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
      ::_exit(AtomicFile::Write(folder / "f", std::string_view("new")) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot drop privileges here";
    written = WEXITSTATUS(status) == 1;
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFile(folder / "f"), "old");
  EXPECT_EQ(ListNames(folder), std::vector<std::string>{"f"});
}

// A game killed during a save leaves its temporary behind; the next start removes it, but never
// one a running process may still be writing, nor anything that only looks alike.
TEST_F(AtomicFileTest, StaleTemporariesOfEndedProcessesAreRemovedAtStart) {
  // Forks only to get the id of a process that has ended. It must also be waited for, since an
  // ended child keeps its id until then.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);  // a pid that no longer runs
  const std::string dead = std::to_string(child);
  const std::string own = std::to_string(::getpid());
  const std::string parent = std::to_string(::getppid());
  struct Entry {
    std::string name;
    bool stale;
  };
  // A temporary is named with a leading dot, the target's name, ".tmp-", the process id and a
  // number. The last three entries each break one part of this: an x before the id, no target
  // name, no leading dot.
  const Entry entries[] = {
      {".vehicle3Data.tmp-" + dead + "-0", true},
      {".prefs.sqlite3.tmp-" + dead + "-17", true},
      {".vehicle3Data.tmp-" + own + "-2", false},     // this process's own write
      {".vehicle4Data.tmp-" + parent + "-0", false},  // a running process
      {"vehicle3Data", false},
      {".vehicle3Data.tmp-x" + dead + "-0", false},
      {".tmp-" + dead + "-0", false},
      {"vehicle3Data.tmp-" + dead + "-0", false},
  };
  for (const Entry& e : entries) WriteFile(dir_ / e.name, "partial");
  // Fits the pattern and carries an ended process's id, but it is a directory and must stay.
  std::filesystem::create_directory(dir_ / (".folder.tmp-" + dead + "-1"));

  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir_.path()), 2);
  for (const Entry& e : entries) {
    EXPECT_EQ(std::filesystem::exists(dir_ / e.name), !e.stale) << e.name;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / (".folder.tmp-" + dead + "-1")));
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].text.find("Removed 2 temporary files"), std::string::npos);

  // Cleared so that the last check sees the second run alone: a clean-up that finds nothing writes
  // no line.
  log_.Clear();
  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir_.path()), 0);
  EXPECT_TRUE(log_.lines().empty());
}

}  // namespace
}  // namespace engine
