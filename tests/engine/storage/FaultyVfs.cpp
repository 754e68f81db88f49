/*
 * Wraps SQLite's default VFS so that tests can give a database write errors, a read-only file or a
 * failed open on a working disk. Open places the base VFS's file behind the wrapper's own, and the
 * methods forward to it, with writes, truncations and index growth checking the chosen faults
 * first. The faults and the base pointer are shared by the whole file, which is why one FaultyVfs
 * may live at a time and why a change reaches files that are already open.
 */
#include "tests/engine/storage/FaultyVfs.h"

namespace engine::test {
namespace {

// Set by the FaultyVfs constructor before the wrapper is registered, because Open depends on it.
sqlite3_vfs* base = nullptr;
DiskFaults current;

// Our file in front, the base VFS's file right behind it in the same allocation.
struct FaultyFile {
  // Must stay the first member: SQLite passes a sqlite3_file pointer, and Real casts it back to
  // FaultyFile.
  sqlite3_file file;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<FaultyFile*>(file)->real;
}

// Closes the base file but frees nothing, since SQLite owns the allocation that holds both files.
int Close(sqlite3_file* f) {
  return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  // Returns before the base file is touched, so a failed write leaves no partial data behind.
  if (current.writeError != SQLITE_OK) return current.writeError;
  return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (current.writeError != SQLITE_OK) return current.writeError;
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
// A call with extend at 0 is passed on even under a write error, so an index region that already
// exists can still be mapped.
int ShmMap(sqlite3_file* f, int page, int pageSize, int extend, void volatile** out) {
  // The unix VFS reports a full disk here as SQLITE_IOERR_SHMSIZE.
  if (extend && current.writeError != SQLITE_OK) return SQLITE_IOERR_SHMSIZE;
  return Real(f)->pMethods->xShmMap(Real(f), page, pageSize, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

// Version 3 tells SQLite that the shared-memory and fetch methods are present. The list is
// positional, so its order has to match sqlite3_io_methods.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* faulty = reinterpret_cast<FaultyFile*>(file);
  // SQLite calls xClose after a failed open if pMethods is set, so a refused open has to leave it
  // null.
  faulty->file.pMethods = nullptr;
  // The base file begins right after the struct: where FaultyFile takes 16 bytes, it starts at
  // offset 16.
  faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
  // Journal, WAL and temporary files carry other type flags, so the two open faults leave them
  // alone.
  const bool database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  if (database && current.openError != SQLITE_OK) return current.openError;
  if (database && current.readOnly) {
    // Read-only excludes the other two flags, so they are cleared first: 0x106 (main database,
    // read-write, create) becomes 0x101.
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  const int rc = base->xOpen(base, name, faulty->real, flags, outFlags);
  // Follows the base file's methods and not rc, because a failed open may still leave a base file
  // that SQLite has to close through the wrapper.
  if (faulty->real->pMethods) faulty->file.pMethods = &kMethods;
  return rc;
}

}  // namespace

FaultyVfs::FaultyVfs(DiskFaults faults) {
  // Has to come before the registration below; afterwards the lookup would return this wrapper and
  // Open would call itself.
  base = sqlite3_vfs_find(nullptr);
  current = faults;
  vfs_ = *base;
  vfs_.zName = "faulty";
  // SQLite allocates szOsFile bytes per file, so the size covers both parts: 16 bytes here and 120
  // for the base would give 136.
  vfs_.szOsFile = static_cast<int>(sizeof(FaultyFile)) + base->szOsFile;
  vfs_.pNext = nullptr;
  vfs_.xOpen = Open;
  sqlite3_vfs_register(&vfs_, 1);
}

void FaultyVfs::Set(DiskFaults faults) {
  current = faults;
}

// Connections opened through this VFS must be closed before this runs, because they keep a pointer
// to vfs_. Registering the base again with 1 makes it the default once more.
FaultyVfs::~FaultyVfs() {
  sqlite3_vfs_unregister(&vfs_);
  sqlite3_vfs_register(base, 1);
  current = {};
}

}  // namespace engine::test
