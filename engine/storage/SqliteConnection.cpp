/*
 * Wraps SQLite's C handles in move-only owners and reports failures as result codes or as false
 * with an error text. A Connection compiles SQL into a Statement; a StatementUse borrows that
 * statement to bind, step and read columns, and must end before the statement is finalized.
 * QueryText runs that whole path in one call, and Execute is QueryText with the result thrown
 * away.
 */
#include "engine/storage/SqliteConnection.h"

#include <sqlite3.h>

#include <utility>

namespace engine::sqlite {
Statement& Statement::operator=(Statement&& other) noexcept {
  // The swap hands the old statement to other, whose destructor finalizes it.
  std::swap(stmt_, other.stmt_);
  return *this;
}

Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

StatementUse::~StatementUse() {
  // sqlite3_reset keeps the bindings, so dropping them takes a second call.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

bool StatementUse::BindText(int index, std::string_view text) {
  // SQLITE_STATIC is safe: the bindings are cleared before this scope returns.
  return sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
         SQLITE_OK;
}

bool StatementUse::BindInt(int index, std::int64_t value) {
  return sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK;
}

bool StatementUse::BindColumn(int index, const StatementUse& source, int column) {
  return sqlite3_bind_value(stmt_, index, sqlite3_column_value(source.stmt_, column)) == SQLITE_OK;
}

int StatementUse::Step() {
  return sqlite3_step(stmt_);
}

int StatementUse::ColumnType(int column) const {
  return sqlite3_column_type(stmt_, column);
}

std::int64_t StatementUse::ColumnInt(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

std::string StatementUse::ColumnText(int column) const {
  // The text is fetched before the byte count because fetching may convert the value to UTF-8 and
  // change its length. SQL NULL gives a null pointer and so an empty string.
  const auto* text = sqlite3_column_text(stmt_, column);
  const int size = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
              : std::string();
}

Connection& Connection::operator=(Connection&& other) noexcept {
  std::swap(db_, other.db_);
  return *this;
}

Connection::~Connection() {
  Close();
}

bool Connection::Open(const std::string& file, int busyTimeoutMs, std::string& error) {
  return OpenWith(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyTimeoutMs, error);
}

bool Connection::OpenReadOnly(const std::string& uri, std::string& error) {
  return OpenWith(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, 0, error);
}

bool Connection::OpenWith(const std::string& file, int flags, int busyTimeoutMs,
                          std::string& error) {
  Close();
  const int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, so code and message are read
    // before Close releases it. openError_ then answers LastErrorCode while db_ is null.
    openError_ = db_ ? sqlite3_extended_errcode(db_) : rc;
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Close();
    return false;
  }
  openError_ = SQLITE_OK;
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, busyTimeoutMs);
  return true;
}

void Connection::Close() {
  // Statements are owned elsewhere and finalized first; close_v2 copes if one is still alive.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool Connection::Prepare(std::string_view sql, Statement& out, std::string& error) const {
  Statement statement;
  // The null tail argument means SQL after the first statement is ignored. Blank or comment-only
  // SQL compiles to no statement and counts as a failure.
  const int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                    SQLITE_PREPARE_PERSISTENT, statement.out(), nullptr);
  if (rc != SQLITE_OK || !statement) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  out = std::move(statement);
  return true;
}

bool Connection::QueryText(std::string_view sql, std::string& result, std::string& error) const {
  Statement statement;
  if (!Prepare(sql, statement, error)) return false;
  StatementUse use(statement);
  const int rc = use.Step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  result = rc == SQLITE_ROW ? use.ColumnText(0) : std::string();
  return true;
}

bool Connection::Execute(std::string_view sql, std::string& error) const {
  std::string ignored;
  return QueryText(sql, ignored, error);
}

bool Connection::ReadOnly() const {
  // The call gives -1 for an unknown database name, so only 1 counts as read-only.
  return sqlite3_db_readonly(db_, "main") == 1;
}

int Connection::LastErrorCode() const {
  return db_ ? sqlite3_extended_errcode(db_) : openError_;
}

std::string Connection::LastError() const {
  return db_ ? sqlite3_errmsg(db_) : "not open";
}

}  // namespace engine::sqlite
