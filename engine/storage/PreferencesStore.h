#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/SqliteConnection.h"

namespace engine {

/// The key-value preferences store: one SQLite table `prefs(key, value)` holding INTEGER values
/// for integer keys and TEXT for string keys. Every write is its own committed transaction.
/// Reads of an absent key, or of a key holding the other type, give the caller's default.
class PreferencesStore {
 public:
  static constexpr std::string_view kFileName = "prefs.sqlite3";
  /// How long a call waits for another connection's lock (a checkpoint, a second game process).
  static constexpr int kBusyTimeoutMs = 2000;

  /// Opens `directory`/prefs.sqlite3, creating the folder and the file as needed. A file that
  /// SQLite finds is not a database or is corrupt, or that is not a store of ours, is moved aside
  /// (one log line) and a fresh one started. A file that cannot be used for other reasons (I/O
  /// errors, a full disk, permissions, read-only) is left untouched and this run works on an
  /// in-memory copy of what could be read from it (one log line). A file locked by another process
  /// is left alone too, and the store lives in memory. Never null.
  static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& directory,
                                                int busyTimeoutMs = kBusyTimeoutMs);
  /// A store that lives only as long as the object (tests, fallbacks).
  static std::unique_ptr<PreferencesStore> OpenInMemory();

  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;
  ~PreferencesStore();

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  bool HasKey(std::string_view key) const;
  /// The writes return false (and log) when the value could not be stored.
  bool SetInt(std::string_view key, std::int32_t value);
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  /// The file behind the store; empty when it lives in memory.
  const std::filesystem::path& file() const { return file_; }
  bool inMemory() const { return file_.empty(); }
  /// Result of `PRAGMA integrity_check`: "ok" or the first problem found.
  std::string IntegrityCheck() const;

 private:
  PreferencesStore() = default;
  /// Unusable files are moved aside; unavailable ones are left as they are.
  enum class AttachResult { Ok, Unusable, Unavailable, Busy };
  /// Opens and validates; on failure `error` says why.
  AttachResult Attach(const std::string& file, int busyTimeoutMs, std::string& error);
  /// A memory store holding what could be read of `file`, announced in one line.
  static std::unique_ptr<PreferencesStore> CopyInMemory(const std::filesystem::path& file,
                                                        std::string_view reason);
  /// Copies the rows of the store at `uri`; the count copied, with `error` set if it stopped early.
  int CopyRows(const std::string& uri, std::string& error);
  void ReportWrite(bool ok, std::string_view action, std::optional<std::string_view> key) const;
  void ReportRead(int rc, std::string_view key) const;

  std::filesystem::path file_;
  sqlite::Connection db_;
  // Declared after db_ so they are finalized before the connection closes.
  sqlite::Statement get_;
  sqlite::Statement set_;
  sqlite::Statement delete_;
  sqlite::Statement deleteAll_;
  // Repeated failures of the same kind log once until an operation succeeds again.
  mutable bool writeFailing_ = false;
  mutable bool readFailing_ = false;
};

}  // namespace engine
