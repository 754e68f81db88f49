#pragma once

#include <sqlite3.h>

namespace engine::test {

/// What the disk does to a store file.
struct DiskFaults {
  /// Returned by every write, truncation and growth of the shared-memory index (SQLITE_OK: none).
  /// SQLITE_FULL is a full disk: writes fail that way and the index cannot grow.
  int writeError = SQLITE_OK;
  /// Database files open read-only, as a mode-444 file does for a user who is not root.
  bool readOnly = false;
  /// Returned instead of opening a database file at all (SQLITE_OK: none), as for a file the user
  /// may not read.
  int openError = SQLITE_OK;
};

/// A VFS over the default one that gives every file it opens the faults chosen; it is SQLite's
/// default VFS while the object lives. One at a time.
class FaultyVfs {
 public:
  explicit FaultyVfs(DiskFaults faults);
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  /// Changes the faults of every file, also those already open.
  void Set(DiskFaults faults);

 private:
  sqlite3_vfs vfs_{};
};

}  // namespace engine::test
