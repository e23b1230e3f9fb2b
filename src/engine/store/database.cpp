#include "engine/store/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace dusk {
namespace {

namespace fs = std::filesystem;

struct SqlError : std::runtime_error {
  SqlError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

  // A plain error on our own fixed statements means that the tables are not ours.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : connection_(connection) {
    Check(sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr));
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int slot, int value) { Check(sqlite3_bind_int(statement_, slot, value)); }
  void Bind(int slot, float value) { Check(sqlite3_bind_double(statement_, slot, value)); }
  void Bind(int slot, std::string_view value) {
    Check(sqlite3_bind_text64(statement_, slot, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  bool NextRow() { return Check(sqlite3_step(statement_)) == SQLITE_ROW; }
  void Run() {
    NextRow();
    Check(sqlite3_reset(statement_));
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
  }

  Prefs::Value Value(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER:
        return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(statement_, column), INT_MIN, INT_MAX));
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
      default: return Text(column);
    }
  }

 private:
  int Check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
      throw SqlError(code, sqlite3_errmsg(connection_));
    }
    return code;
  }

  sqlite3* connection_;
  sqlite3_stmt* statement_ = nullptr;
};

void Run(sqlite3* connection, const char* sql) { Statement(connection, sql).Run(); }

}  // namespace

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }

Database::Database(const std::string& folder) : path_(fs::path(folder) / "settings.db") {
  std::error_code error;
  fs::create_directories(folder, error);
  lockFile_ = open((fs::path(folder) / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFile_ < 0) {
    throw std::runtime_error("cannot write to the profile " + folder + ": " + std::strerror(errno));
  }
  if (flock(lockFile_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lockFile_);
    throw std::runtime_error("another copy of the game is already using the profile " + folder);
  }
}

Database::~Database() {
  connection_.reset();
  close(lockFile_);
}

Prefs::Values Database::Load() {
  try {
    return OpenAndRead();
  } catch (const SqlError& error) {
    if (!error.IsDamage() || damagedCopy_) throw std::runtime_error("cannot open " + path_ + ": " + error.what());
  }
  SetAside();
  return Load();
}

Prefs::Values Database::OpenAndRead() {
  sqlite3* connection = nullptr;
  const int code = sqlite3_open(path_.c_str(), &connection);
  connection_.reset(connection);
  if (code != SQLITE_OK) throw SqlError(code, sqlite3_errstr(code));
  if (sqlite3_db_readonly(connection, "main")) throw SqlError(SQLITE_READONLY, "the file is read-only");

  // Until the file has proved sound, closing it must not fold the journal into it.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (Statement check(connection, "PRAGMA quick_check"); !check.NextRow() || check.Text(0) != "ok") {
    throw SqlError(SQLITE_CORRUPT, "the file is damaged");
  }
  Run(connection, "PRAGMA journal_mode = WAL");
  Run(connection, "PRAGMA synchronous = NORMAL");
  Run(connection, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

  Prefs::Values values;
  Statement rows(connection, "SELECT key, value FROM settings");
  while (rows.NextRow()) values.emplace(rows.Text(0), rows.Value(1));
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return values;
}

void Database::SetAside() {
  connection_.reset();
  std::string copy;
  for (int number = 1; copy.empty() || fs::exists(copy); ++number) copy = path_ + ".damaged-" + std::to_string(number);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(path_ + suffix)) fs::rename(path_ + suffix, copy + suffix);
  }
  damagedCopy_ = copy;
}

void Database::Write(const std::vector<Change>& changes) {
  sqlite3* connection = connection_.get();
  try {
    Run(connection, "BEGIN IMMEDIATE");
    Statement put(connection, "REPLACE INTO settings VALUES (?, ?)");
    Statement remove(connection, "DELETE FROM settings WHERE key = ?");
    for (const auto& [key, value] : changes) {
      Statement& statement = value ? put : remove;
      statement.Bind(1, key);
      if (value) std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
      statement.Run();
    }
    Run(connection, "COMMIT");
  } catch (const SqlError&) {
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace dusk
