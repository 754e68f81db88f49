/*
 * Checks that preference writes survive the sudden death of the process. In each round a child
 * writes numbered keys to the same store and sends the index of each finished write through a
 * pipe, until the parent kills it with SIGKILL. After the last round the parent checks the
 * database and reads every acknowledged key back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Debug.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

// The round is part of the key, so rounds do not overwrite each other: round 2 with index 15 gives
// r2k15. The k keeps r1k12 apart from r11k2.
std::string Key(int round, std::int32_t i) {
  std::string key = "r";
  key.append(std::to_string(round)).append("k").append(std::to_string(i));
  return key;
}

// The child writes key after key and reports each write the store returned from; it never stops
// on its own (the bound only guards against an orphan).
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& dir, int round, int ackFd) {
  Debug::SetConsoleEnabled(false);
  auto store = PreferencesStore::Open(dir);
  for (std::int32_t i = 0; i < 1'000'000; ++i) {
    // Exit codes 3 and 4 tell a failed store write from a failed pipe write in the status that the
    // parent prints.
    if (!store->SetInt(Key(round, i), i)) ::_exit(3);
    if (::write(ackFd, &i, sizeof i) != sizeof i) ::_exit(4);
  }
  ::_exit(0);
}

// Loops until all four bytes have arrived, because a read may return fewer. An interrupted read is
// retried; end of file or another error gives false.
bool ReadAck(int fd, std::int32_t& out) {
  std::size_t got = 0;
  auto* bytes = reinterpret_cast<char*>(&out);
  while (got < sizeof out) {
    const ssize_t n = ::read(fd, bytes + got, sizeof out - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// Checks the file through plain SQLite and not through the store. A sound database answers with
// one row, ok.
std::string IntegrityCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    if (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
  }
  // SQLite usually hands out a handle even when opening fails, so the close stands outside the
  // success branch; closing null does nothing.
  sqlite3_close(db);
  return result;
}

using PreferencesCrashTest = test::StorageTest;

TEST_F(PreferencesCrashTest, EveryAcknowledgedWriteSurvivesSigkill) {
  // Five rounds put the kill after 150, 320, 490, 660 and 830 acknowledgements.
  constexpr int kRounds = 5;
  std::int32_t lastAck[kRounds];
  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      WriteUntilKilled(dir_.path(), round, fds[1]);
    }
    ::close(fds[1]);

    // Kill at a different depth each round, while the child is still writing.
    const int killAfter = 150 + 170 * round;
    // Starting at -1 keeps ack equal to acks - 1 from the outset. The parent's write end is closed
    // by now, so once the child is dead and the pipe is drained, ReadAck returns false and the
    // second loop below ends.
    std::int32_t ack = -1;
    int acks = 0;
    bool streaming = true;
    while (acks < killAfter && (streaming = ReadAck(fds[0], ack))) ++acks;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Writes acknowledged between our last read and the kill count too.
    while (ReadAck(fds[0], ack)) ++acks;
    ::close(fds[0]);
    ASSERT_TRUE(streaming) << "the child stopped early, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    // Indices start at 0 and have no gaps, so 330 acknowledgements must end with index 329; a lost
    // or repeated one breaks the equality.
    ASSERT_EQ(ack, acks - 1);
    lastAck[round] = ack;
  }

  const auto file = dir_ / std::string(PreferencesStore::kFileName);
  // Runs before the parent opens the store, so the file is seen as the last kill left it.
  EXPECT_EQ(IntegrityCheck(file), "ok");
  auto store = PreferencesStore::Open(dir_.path());
  // The message is evaluated only when the check fails, so there is a first line to print.
  EXPECT_TRUE(log_.lines().empty()) << log_.lines()[0].text;
  for (int round = 0; round < kRounds; ++round) {
    int missing = 0;
    for (std::int32_t i = 0; i <= lastAck[round]; ++i) {
      // Written values start at 0, so the default of -1 cannot be mistaken for one and an absent
      // key counts as missing.
      if (store->GetInt(Key(round, i), -1) != i) ++missing;
    }
    EXPECT_EQ(missing, 0) << "round " << round << " acknowledged " << lastAck[round] + 1;
  }
  EXPECT_EQ(store->IntegrityCheck(), "ok");
}

}  // namespace
}  // namespace engine
