/*
 * Keeps records of bytes in one SQLite table, found by shelf and key. The constructor opens and
 * locks the file, checks or creates the table, and begins the transaction that commit later ends
 * and replaces. An open world's statements go through run, which takes them from a cache by their
 * SQL text, binds the parameters and gathers the rows as strings. SQLite errors end in
 * fail_with_cause, which asks the connection for the reason.
 */
#include "headless/world/world_file.h"

#include <sqlite3.h>

#include "runtime/error.h"
#include "runtime/scope_exit.h"

namespace keldra::headless {
namespace {

/// "KQW1" as a number: marks the file as a world, in this format.
constexpr std::string_view application_id = "1263621937";

// SQLite gives a null pointer for an empty blob as well as for NULL, so both become an empty
// string. An integer, such as the application id, arrives as its decimal text.
std::string column_bytes(sqlite3_stmt* statement, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

}  // namespace

void WorldFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void WorldFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

WorldFile::WorldFile(const std::filesystem::path& folder) : path_(std::filesystem::absolute(folder) / file_name) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path_.c_str(), &opened);
  // A failed open can still hand back a connection. It is owned before the result is looked at, so
  // fail_with_cause can ask it for the error.
  database_.reset(opened);
  if (result != SQLITE_OK) fail_with_cause();

  // The lock is kept from here to the end, also between transactions.
  run("PRAGMA locking_mode = EXCLUSIVE");
  // Must come before the switch to WAL, which writes to the file: a file that is refused has to
  // stay as it was.
  check_or_create();
  run("PRAGMA journal_mode = WAL");
  run("PRAGMA synchronous = NORMAL");
  // The journal mode cannot change inside a transaction, so the lasting one begins last.
  run("BEGIN EXCLUSIVE");
}

bool WorldFile::is_open_elsewhere(const std::filesystem::path& folder) {
  sqlite3* opened = nullptr;
  // Without the create flag a missing file is not made. The BEGIN then fails with something other
  // than SQLITE_BUSY, and the answer is false.
  sqlite3_open_v2((std::filesystem::absolute(folder) / file_name).c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  const std::unique_ptr<sqlite3, Closer> database(opened);
  return sqlite3_exec(opened, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_BUSY;
}

void WorldFile::check_or_create() {
  run("BEGIN EXCLUSIVE");
  if (run("PRAGMA quick_check(1)") != Rows{{"ok"}}) fail("the world file {} is damaged", path_.string());

  // A file without any schema counts as new. One that has tables must already carry the
  // application id.
  if (run("SELECT name FROM sqlite_master").empty()) {
    run(concat("PRAGMA application_id = ", application_id));
    run("CREATE TABLE records (shelf BLOB, key BLOB, bytes BLOB, PRIMARY KEY (shelf, key))");
  } else if (run("PRAGMA application_id") != Rows{{std::string(application_id)}}) {
    fail("{} is not a world file", path_.string());
  }
  run("COMMIT");
}

std::optional<std::string> WorldFile::read(Shelf shelf, std::string_view key) {
  Rows rows = run("SELECT bytes FROM records WHERE shelf = ? AND key = ?", {to_string(shelf), key});
  return rows.empty() ? std::nullopt : std::optional(std::move(rows[0][0]));
}

TextMap<std::string> WorldFile::read_all(Shelf shelf) {
  TextMap<std::string> records;
  for (Strings& row : run("SELECT key, bytes FROM records WHERE shelf = ?", {to_string(shelf)})) {
    records.emplace(std::move(row[0]), std::move(row[1]));
  }
  return records;
}

void WorldFile::write(Shelf shelf, std::string_view key, std::string_view bytes) {
  run("INSERT INTO records VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET bytes = excluded.bytes",
      {to_string(shelf), key, bytes});
}

bool WorldFile::erase(Shelf shelf, std::string_view key) {
  run("DELETE FROM records WHERE shelf = ? AND key = ?", {to_string(shelf), key});
  // Shelf and key are the primary key, so the last statement removed one row or none.
  return sqlite3_changes(database_.get()) > 0;
}

void WorldFile::erase_all(Shelf shelf) { run("DELETE FROM records WHERE shelf = ?", {to_string(shelf)}); }

void WorldFile::commit() {
  run("COMMIT");
  run("BEGIN EXCLUSIVE");
}

sqlite3_stmt* WorldFile::prepared(std::string_view sql) {
  if (const auto* known = find_in(statements_, sql)) return known->get();
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    fail_with_cause();
  }
  // The map owns the statement under its own copy of the text. As it is declared after database_,
  // the statements are finalized before the connection closes.
  statements_[std::string(sql)].reset(statement);
  return statement;
}

WorldFile::Rows WorldFile::run(std::string_view sql, std::initializer_list<std::string_view> parameters) {
  sqlite3_stmt* statement = prepared(sql);
  // A statement that has been stepped cannot be bound again until it is reset, so this must also
  // happen when a failure leaves the function.
  const ScopeExit reset([statement] { sqlite3_reset(statement); });
  int position = 0;
  for (const std::string_view bytes : parameters) {
    // A null pointer would bind NULL.
    const char* data = bytes.empty() ? "" : bytes.data();
    // SQLITE_STATIC binds the caller's bytes without copying them, so they must live until the
    // stepping below is done. Positions start at 1.
    if (sqlite3_bind_blob64(statement, ++position, data, bytes.size(), SQLITE_STATIC) != SQLITE_OK) fail_with_cause();
  }

  Rows rows;
  for (int result = sqlite3_step(statement); result != SQLITE_DONE; result = sqlite3_step(statement)) {
    if (result != SQLITE_ROW) fail_with_cause();
    Strings& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.push_back(column_bytes(statement, column));
    }
  }
  return rows;
}

void WorldFile::fail_with_cause() const {
  switch (sqlite3_errcode(database_.get())) {
    case SQLITE_BUSY: fail("the world file {} is locked: the world is open elsewhere", path_.string());
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: fail("the world file {} is damaged", path_.string());
    default: fail("cannot use the world file {}: {}", path_.string(), sqlite3_errmsg(database_.get()));
  }
}

}  // namespace keldra::headless
