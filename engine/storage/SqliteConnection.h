#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Kept out of the public headers; sqlite3.h declares both as plain structs.
struct sqlite3;
struct sqlite3_stmt;

namespace engine::sqlite {

/// One prepared statement, reset and unbound after every use through Use().
class Statement {
 public:
  Statement() = default;
  Statement(Statement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  explicit operator bool() const { return stmt_ != nullptr; }
  sqlite3_stmt* get() const { return stmt_; }
  sqlite3_stmt** out() { return &stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

/// Resets a statement and drops its bindings when the scope ends, so a kept statement never holds
/// a read transaction open or points at a caller's buffer.
class StatementUse {
 public:
  explicit StatementUse(const Statement& statement) : stmt_(statement.get()) {}
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  ~StatementUse();

  bool BindText(int index, std::string_view text);
  bool BindInt(int index, std::int64_t value);
  /// Binds the value in `column` of `source`'s current row, whatever its type.
  bool BindColumn(int index, const StatementUse& source, int column);
  /// The step's result code (SQLITE_ROW, SQLITE_DONE or an error).
  int Step();
  int ColumnType(int column) const;
  std::int64_t ColumnInt(int column) const;
  std::string ColumnText(int column) const;

 private:
  sqlite3_stmt* stmt_;
};

/// An open database connection.
class Connection {
 public:
  Connection() = default;
  Connection(Connection&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  /// Opens (creating) the file, or ":memory:"; on failure `error` says why and the result is false.
  bool Open(const std::string& file, int busyTimeoutMs, std::string& error);
  /// Opens a "file:" URI for reading only; never creates anything.
  bool OpenReadOnly(const std::string& uri, std::string& error);
  void Close();
  explicit operator bool() const { return db_ != nullptr; }

  bool Prepare(std::string_view sql, Statement& out, std::string& error) const;
  /// Runs a statement and returns the first column of its first row ("" when none).
  bool QueryText(std::string_view sql, std::string& result, std::string& error) const;
  bool Execute(std::string_view sql, std::string& error) const;
  bool ReadOnly() const;
  std::string LastError() const;
  /// SQLite's extended result code of the last failure, including a failed Open.
  int LastErrorCode() const;

 private:
  bool OpenWith(const std::string& file, int flags, int busyTimeoutMs, std::string& error);

  sqlite3* db_ = nullptr;
  int openError_ = 0;
};

}  // namespace engine::sqlite
