/*
 * Keeps preferences in one SQLite table and still hands out a store object when the file cannot be
 * used. Open lets Attach check the file and acts on its verdict: use it, move it aside and start
 * afresh, copy its rows into memory, or start empty in memory. Attach also prepares the statements
 * that reads and writes reuse for the life of the store. Key accesses pass their outcome to
 * ReportRead or ReportWrite, which keep a failing store from flooding the log.
 */
#include "engine/storage/PreferencesStore.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/MoveAside.h"

namespace engine {
namespace {

constexpr std::string_view kMemory = ":memory:";
constexpr std::array<std::string_view, 2> kCompanions = {"-wal", "-shm"};

// Column name, declared type, NOT NULL, primary-key position: exactly the table we create.
constexpr std::string_view kShapeQuery =
    "SELECT group_concat(d, ',') FROM (SELECT name || ':' || upper(type) || ':' || \"notnull\" || "
    "':' || pk AS d FROM pragma_table_info('prefs') ORDER BY cid)";
// Must match the CREATE TABLE in Attach: if one changes alone, a store written by this code is
// judged unusable on the next open and moved aside. `value::1:0` reads as no declared type, NOT
// NULL, not in the primary key. Without a type SQLite keeps integers and text as they were bound,
// which GetInt and GetString rely on.
constexpr std::string_view kExpectedShape = "key:TEXT:1:1,value::1:0";

std::string Quoted(std::string_view key) {
  std::string out;
  out.reserve(key.size() + 2);
  out.append(1, '"').append(key).append(1, '"');
  return out;
}

std::unique_ptr<PreferencesStore> MemoryFallback(std::string_view line) {
  Debug::LogError(line);
  return PreferencesStore::OpenInMemory();
}

// Only SQLite's own verdict on the content makes a file unusable; a disk that fails, fills up or
// refuses access says nothing about the data in it.
bool SaysDamaged(int code) {
  // The low byte is the primary code, so extended codes count too: SQLITE_CORRUPT_VTAB is 267, and
  // 267 & 0xFF is 11, SQLITE_CORRUPT.
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsBusy(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A read-only "file:" URI for `file`; `alone` reads the main file without its write-ahead log or
// shared-memory index, which need a writable disk.
std::string ReadOnlyUri(const std::filesystem::path& file, bool alone) {
  std::error_code ec;
  const std::string path = std::filesystem::absolute(file, ec).string();
  std::string uri = "file:";
  for (const char c : path) {
    // std::isalnum needs a non-negative value, and a plain char may be negative for UTF-8 bytes.
    // Escaping keeps a `?`, `#` or `%` in a folder name from being read as URI syntax; a space
    // becomes %20.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += c;
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      uri += escaped;
    }
  }
  return uri + (alone ? "?mode=ro&immutable=1" : "?mode=ro");
}

}  // namespace

PreferencesStore::~PreferencesStore() = default;

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& directory,
                                                         int busyTimeoutMs) {
  const DataDirectory dir(directory);
  const std::filesystem::path path = directory / std::filesystem::path(std::string(kFileName));
  if (!dir.EnsureExists()) {
    return MemoryFallback("Preferences are kept in memory for this run: no data directory");
  }

  std::unique_ptr<PreferencesStore> store(new PreferencesStore());
  std::string reason;
  const AttachResult first = store->Attach(path.string(), busyTimeoutMs, reason);
  if (first == AttachResult::Ok) return store;
  store.reset();
  if (first == AttachResult::Busy) {
    return MemoryFallback("Preferences store " + path.string() + " is locked by another process (" +
                          reason + "); preferences are kept in memory for this run");
  }

  std::error_code ec;
  const auto status = std::filesystem::symlink_status(path, ec);
  if (!std::filesystem::exists(status)) {
    return MemoryFallback("Could not create the preferences store " + path.string() + " (" +
                          reason + "); preferences are kept in memory for this run");
  }
  // Something that is not a file at all (a folder, say) is never a store and is moved aside.
  if (first == AttachResult::Unavailable && std::filesystem::is_regular_file(path, ec)) {
    // The content has not been judged bad, so the file stays. What goes on below is an Unusable
    // verdict or an entry that is not a regular file.
    return CopyInMemory(path, reason);
  }
  std::string moveError;
  const auto aside = MoveAside(path, kCompanions, moveError);
  if (!aside) {
    return MemoryFallback("Preferences store " + path.string() + " is unusable (" + reason +
                          ") and could not be moved aside (" + moveError +
                          "); preferences are kept in memory for this run");
  }
  // The path is free now, so Attach can create an empty database there. There is no second retry:
  // another failure ends in memory, with the old file kept under its new name.
  store.reset(new PreferencesStore());
  std::string freshError;
  if (store->Attach(path.string(), busyTimeoutMs, freshError) != AttachResult::Ok) {
    return MemoryFallback("Preferences store " + path.string() + " was unusable (" + reason +
                          ") and was moved to " + aside->string() +
                          ", but a fresh store could not be created (" + freshError +
                          "); preferences are kept in memory for this run");
  }
  Debug::LogWarning("Preferences store " + path.string() + " was unusable (" + reason +
                    "); replaced it with a fresh store, the old one was moved to " +
                    aside->string());
  return store;
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenInMemory() {
  std::unique_ptr<PreferencesStore> store(new PreferencesStore());
  std::string error;
  // Only an out-of-memory condition gets here; the statements stay empty and every call then
  // fails softly with the default.
  if (store->Attach(std::string(kMemory), kBusyTimeoutMs, error) != AttachResult::Ok) {
    Debug::LogError("Could not create an in-memory preferences store: " + error);
  }
  return store;
}

// Order matters: the checks that only read come first, then the switch to WAL, then the table,
// then the statements, which SQLite can compile only once `prefs` exists. On failure the
// connection is closed and the verdict tells Open what to do with the file.
PreferencesStore::AttachResult PreferencesStore::Attach(const std::string& file, int busyTimeoutMs,
                                                        std::string& error) {
  const bool memory = file == kMemory;
  if (!memory) file_ = file;
  // Without a verdict of its own, a failure is judged by SQLite's code.
  const auto failed = [&](std::optional<AttachResult> verdict = std::nullopt) {
    // Read before Close, while the connection still holds the code of the call that failed.
    const int code = db_.LastErrorCode();
    db_.Close();
    if (verdict) return *verdict;
    if (IsBusy(code)) return AttachResult::Busy;
    return SaysDamaged(code) ? AttachResult::Unusable : AttachResult::Unavailable;
  };
  if (!db_.Open(file, busyTimeoutMs, error)) return failed();
  // Nothing is written before the file has proved to be ours, so a foreign file moved aside
  // stays exactly as it was.
  std::string check;
  // SQLite reads a file lazily, so one that is not a database can get past opening and show up
  // only at a query. quick_check skips the comparison of indexes with their tables that
  // integrity_check makes.
  if (!db_.QueryText("PRAGMA quick_check", check, error)) return failed();
  if (check != "ok") {
    error = "quick_check reports: " + check;
    return failed(AttachResult::Unusable);
  }
  std::string shape;
  if (!db_.QueryText(kShapeQuery, shape, error)) return failed();
  if (!shape.empty() && shape != kExpectedShape) {
    error = "the prefs table has the wrong columns (" + shape + ")";
    return failed(AttachResult::Unusable);
  }
  if (shape.empty()) {
    // A missing prefs table is accepted only in a database with no objects at all, such as a new
    // file, and is then created below.
    std::string objects;
    if (!db_.QueryText("SELECT count(*) FROM sqlite_schema", objects, error)) return failed();
    if (objects != "0") {
      error = "it holds other tables but no prefs table";
      return failed(AttachResult::Unusable);
    }
  }
  if (!memory) {
    if (db_.ReadOnly()) {
      error = "the file is read-only";
      return failed(AttachResult::Unavailable);
    }
    std::string mode;
    if (!db_.QueryText("PRAGMA journal_mode=WAL", mode, error)) return failed();
    if (mode != "wal") {
      error = "the journal cannot be switched to WAL (it stays " + mode + ")";
      return failed(AttachResult::Unavailable);
    }
  }
  // With WAL, NORMAL syncs at checkpoints and not at each commit: a power cut may lose the latest
  // writes but does not corrupt the database.
  if (!db_.Execute("PRAGMA synchronous=NORMAL", error)) return failed();
  if (shape.empty() &&
      !db_.Execute(
          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
          error)) {
    return failed();
  }

  // `?1` is the key and `?2` the value; SetInt, SetString and CopyRows bind by these numbers. The
  // upsert lets one statement both add a key and overwrite it, even with a value of the other
  // type.
  if (!db_.Prepare("SELECT value FROM prefs WHERE key = ?1", get_, error) ||
      !db_.Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                   set_, error) ||
      !db_.Prepare("DELETE FROM prefs WHERE key = ?1", delete_, error) ||
      !db_.Prepare("DELETE FROM prefs", deleteAll_, error)) {
    return failed();
  }
  return AttachResult::Ok;
}

std::unique_ptr<PreferencesStore> PreferencesStore::CopyInMemory(const std::filesystem::path& file,
                                                                 std::string_view reason) {
  std::unique_ptr<PreferencesStore> store = OpenInMemory();
  // Reading through the write-ahead log sees every commit, but needs its shared-memory index;
  // the main file alone is the fallback.
  std::string error;
  int copied = store->CopyRows(ReadOnlyUri(file, false), error);
  // Retried only if nothing was copied: once some rows are in, the partial copy and its error are
  // kept. Zero rows without an error is a readable, empty store and is reported as 0 keys.
  if (copied == 0 && !error.empty()) {
    error.clear();
    copied = store->CopyRows(ReadOnlyUri(file, true), error);
  }
  std::string line = "Preferences store " + file.string() + " cannot be used (" +
                     std::string(reason) + "); the file is left untouched and this run ";
  if (copied == 0 && !error.empty()) {
    line +=
        "starts from empty preferences in memory, as nothing could be read from it (" + error + ")";
  } else {
    line += "works on an in-memory copy of its " + std::to_string(copied) +
            (copied == 1 ? " key" : " keys");
    if (!error.empty()) line += " that could be read (then: " + error + ")";
  }
  Debug::LogError(line);
  return store;
}

// Runs on the receiving store: rows go from `source` through this store's own set_ statement. Each
// row is stored on its own, so those copied before a failure stay.
int PreferencesStore::CopyRows(const std::string& uri, std::string& error) {
  sqlite::Connection source;
  // Declared after the connection so it is finalized first.
  sqlite::Statement rows;
  if (!source.OpenReadOnly(uri, error) ||
      !source.Prepare("SELECT key, value FROM prefs", rows, error)) {
    return 0;
  }
  sqlite::StatementUse read(rows);
  int copied = 0;
  int rc = SQLITE_ROW;
  while ((rc = read.Step()) == SQLITE_ROW) {
    sqlite::StatementUse write(set_);
    // Parameters count from 1, result columns from 0. A failure here is the receiving side's, so
    // the message comes from db_; the one after the loop comes from `source`.
    if (!write.BindColumn(1, read, 0) || !write.BindColumn(2, read, 1) ||
        write.Step() != SQLITE_DONE) {
      error = db_.LastError();
      return copied;
    }
    ++copied;
  }
  if (rc != SQLITE_DONE) error = source.LastError();
  return copied;
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  sqlite::StatementUse use(get_);
  use.BindText(1, key);
  const int rc = use.Step();
  ReportRead(rc, key);
  if (rc != SQLITE_ROW || use.ColumnType(0) != SQLITE_INTEGER) return defaultValue;
  const std::int64_t value = use.ColumnInt(0);
  // Only the game writes this store, and only 32-bit values; anything wider is foreign data.
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return defaultValue;
  }
  return static_cast<std::int32_t>(value);
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  sqlite::StatementUse use(get_);
  use.BindText(1, key);
  const int rc = use.Step();
  ReportRead(rc, key);
  if (rc != SQLITE_ROW || use.ColumnType(0) != SQLITE_TEXT) return std::string(defaultValue);
  return use.ColumnText(0);
}

// True for a value of either type, so GetInt may still return its default for a key that exists.
bool PreferencesStore::HasKey(std::string_view key) const {
  sqlite::StatementUse use(get_);
  use.BindText(1, key);
  const int rc = use.Step();
  ReportRead(rc, key);
  return rc == SQLITE_ROW;
}

// The && chain stops at the first step that fails. ReportWrite must come straight after it, before
// another call on db_ can replace the message that LastError() returns.
bool PreferencesStore::SetInt(std::string_view key, std::int32_t value) {
  sqlite::StatementUse use(set_);
  const bool ok = use.BindText(1, key) && use.BindInt(2, value) && use.Step() == SQLITE_DONE;
  ReportWrite(ok, "save", key);
  return ok;
}

bool PreferencesStore::SetString(std::string_view key, std::string_view value) {
  sqlite::StatementUse use(set_);
  const bool ok = use.BindText(1, key) && use.BindText(2, value) && use.Step() == SQLITE_DONE;
  ReportWrite(ok, "save", key);
  return ok;
}

bool PreferencesStore::DeleteKey(std::string_view key) {
  sqlite::StatementUse use(delete_);
  const bool ok = use.BindText(1, key) && use.Step() == SQLITE_DONE;
  ReportWrite(ok, "delete", key);
  return ok;
}

bool PreferencesStore::DeleteAll() {
  sqlite::StatementUse use(deleteAll_);
  const bool ok = use.Step() == SQLITE_DONE;
  ReportWrite(ok, "delete all keys", std::nullopt);
  return ok;
}

std::string PreferencesStore::IntegrityCheck() const {
  std::string result;
  std::string error;
  // A failed query returns its error text in place of the result, so callers can treat whatever is
  // not "ok" as a problem.
  if (!db_.QueryText("PRAGMA integrity_check", result, error)) return error;
  return result;
}

// Saves and deletes share one flag: three failures, a success and another failure give two log
// lines. Reads have their own flag, so failing reads do not silence the first write error.
void PreferencesStore::ReportWrite(bool ok, std::string_view action,
                                   std::optional<std::string_view> key) const {
  if (ok) {
    writeFailing_ = false;
    return;
  }
  if (writeFailing_) return;
  writeFailing_ = true;
  const std::string what = key ? std::string(action) + " " + Quoted(*key) : std::string(action);
  Debug::LogError("Preferences store could not " + what + " (" + db_.LastError() +
                  "); further write errors are not logged until a write succeeds");
}

void PreferencesStore::ReportRead(int rc, std::string_view key) const {
  if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
    readFailing_ = false;
    return;
  }
  if (readFailing_) return;
  readFailing_ = true;
  Debug::LogError("Preferences store could not read " + Quoted(key) + " (" + db_.LastError() +
                  "); using the default until reads work again");
}

}  // namespace engine
