/*
 * Checks that a directory's lock has one holder at a time, both between objects in one process and
 * between processes. It is let go when the holding object is destroyed or its process is killed,
 * and a path that cannot contain the lock file gives a failure with a reason, not a refusal.
 */
#include "engine/storage/InstanceLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using InstanceLockTest = test::StorageTest;
using Result = InstanceLock::Result;

TEST_F(InstanceLockTest, OneHolderPerDirectoryUntilItLetsGo) {
  std::string error;
  auto first = std::make_unique<InstanceLock>();
  ASSERT_EQ(first->Acquire(dir_.path(), error), Result::Held) << error;
  EXPECT_TRUE(first->held());

  InstanceLock second;
  EXPECT_EQ(second.Acquire(dir_.path(), error), Result::HeldElsewhere);
  EXPECT_FALSE(second.held());

  test::TempDir other;
  InstanceLock elsewhere;
  EXPECT_EQ(elsewhere.Acquire(other.path(), error), Result::Held) << "directories are separate";

  // Destroying the holder releases the lock, and the object refused earlier can try again without
  // being rebuilt.
  first.reset();
  EXPECT_EQ(second.Acquire(dir_.path(), error), Result::Held) << error;
}

TEST_F(InstanceLockTest, AKilledHolderReleasesTheLock) {
  // The pipe makes the parent wait until the child has tried the lock; otherwise the parent could
  // get there first.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstanceLock lock;
    std::string error;
    const char held = lock.Acquire(dir_.path(), error) == Result::Held ? 'y' : 'n';
    if (::write(ready[1], &held, 1) != 1) ::_exit(2);
    ::alarm(30);  // never outlives a parent that failed before killing it
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char held = 0;
  // The parent's write end is closed, so a child that dies early gives 0 here and the read does
  // not block forever.
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(held, 'y');

  std::string error;
  InstanceLock lock;
  EXPECT_EQ(lock.Acquire(dir_.path(), error), Result::HeldElsewhere);
  ::kill(child, SIGKILL);
  // kill only sends the signal; waiting makes sure the child has ended before the lock is tried
  // again.
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(lock.Acquire(dir_.path(), error), Result::Held) << error;
}

TEST_F(InstanceLockTest, ADirectoryThatCannotHoldTheLockFileFailsWithTheReason) {
  // A regular file stands where the directory should be, so the lock file's path cannot be opened,
  // and both that path and the system's reason must reach the caller.
  test::WriteFile(dir_ / "file", "x");
  std::string error;
  InstanceLock lock;
  EXPECT_EQ(lock.Acquire(dir_ / "file", error), Result::Failed);
  EXPECT_NE(error.find("file/skyramp.lock"), std::string::npos) << error;
  EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
  EXPECT_FALSE(lock.held());
}

}  // namespace
}  // namespace engine
