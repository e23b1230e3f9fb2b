/*
 * Keeps the settings table in one SQLite file and words the errors of SQLite and the system for
 * the player. The constructor takes the folder's lock, Load opens, checks and reads the file, and
 * Write needs the connection that Load leaves behind. A failing statement throws SqlError. Load
 * answers damage by setting the file aside and starting anew, and turns other codes into
 * ProfileError, while Write rolls back and throws WriteError.
 */
#include "engine/store/database.h"

#include <fcntl.h>
#include <fmt/format.h>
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

constexpr const char* kElsewhere = "or keep your progress in another folder";

bool IsOutOfSpace(int systemError) { return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG; }

ProfileError DiskFull(const std::string& place) {
  return {place, "the disk is full", "Free some space on it, then start the game again"};
}

struct SqlError : std::runtime_error {
  SqlError(int code, const std::string& message, int systemError = 0)
      : std::runtime_error(message), code(code), systemError(systemError) {}

  // A plain error on our own fixed statements means that the tables are not ours.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
  // This member hides the free function of the same name, hence the dusk:: in front. The system's
  // error counts too, because SQLite can report a lack of space under a code other than
  // SQLITE_FULL.
  bool IsOutOfSpace() const { return code == SQLITE_FULL || dusk::IsOutOfSpace(systemError); }

  int code;
  int systemError;
};

// The folder, or a file in it, could not be made or opened.
ProfileError FolderError(const std::string& folder, int systemError) {
  if (IsOutOfSpace(systemError)) return DiskFull(folder);
  switch (systemError) {
    case EROFS:
      return {folder, "its disk is read-only", "Keep your progress in a folder on a disk that can be written"};
    case EACCES:
    case EPERM:
      return {folder, "the game is not allowed to write there",
              fmt::format("Give yourself the right to write to the folder, {}", kElsewhere)};
    case ENOTDIR:
      return {folder, "a file stands where one of its folders should be",
              fmt::format("Move that file away, {}", kElsewhere)};
    default: return {folder, std::strerror(systemError), fmt::format("Check the folder, {}", kElsewhere)};
  }
}

ProfileError FileError(const std::string& path, const SqlError& error) {
  if (error.IsOutOfSpace()) return DiskFull(path);
  if (error.code == SQLITE_READONLY || error.systemError == EACCES || error.systemError == EPERM ||
      error.systemError == EROFS) {
    return {path, "the game is not allowed to write to it, or to its folder",
            fmt::format("Make both writable, {}", kElsewhere)};
  }
  if (error.code == SQLITE_BUSY || error.code == SQLITE_LOCKED) {
    return {path, "another program is using it", "Close that program, then start the game again"};
  }
  // Damage ends here too when it is found in the file that replaced a damaged one, because Load
  // sets a file aside only once.
  return {path, error.what(), fmt::format("Move the file out of its folder to begin a new game, {}", kElsewhere)};
}

// A damaged file that its folder does not let the game rename stays in the way of a new one.
ProfileError SetAsideError(const std::string& path, int systemError) {
  switch (systemError) {
    case EACCES:
    case EPERM:
      return {path, "it is damaged, and the game is not allowed to write to its folder to set it aside and begin anew",
              fmt::format("Make the folder writable, then start the game again, {}", kElsewhere)};
    case EROFS:
      return {path, "it is damaged, and its disk is read-only, so the game cannot set it aside and begin anew",
              "Keep your progress in a folder on a disk that can be written"};
    default:
      return {
          path,
          fmt::format("it is damaged, and the game cannot set it aside to begin anew ({})", std::strerror(systemError)),
          fmt::format("Move the file out of its folder to begin a new game, {}", kElsewhere)};
  }
}

// One prepared statement, finalized when it leaves its scope. It must go before its connection
// does, since sqlite3_close refuses to close while a statement is still open.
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
  // SQLITE_STATIC makes SQLite keep the pointer and not a copy, so the text must outlive the run
  // of the statement. The length is passed along, so the view needs no closing zero.
  void Bind(int slot, std::string_view value) {
    Check(sqlite3_bind_text64(statement_, slot, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  bool NextRow() { return Check(sqlite3_step(statement_)) == SQLITE_ROW; }
  // One step is enough for statements whose rows nobody reads. The reset lets Write bind and run
  // the same statement for the next key.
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
        // Another program may have stored a wider number. Clamping turns 3000000000 into
        // 2147483647, where a bare cast would wrap it to a negative one.
        return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(statement_, column), INT_MIN, INT_MAX));
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
      default: return Text(column);
    }
  }

 private:
  int Check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
      throw SqlError(code, sqlite3_errmsg(connection_), sqlite3_system_errno(connection_));
    }
    return code;
  }

  sqlite3* connection_;
  sqlite3_stmt* statement_ = nullptr;
};

void Run(sqlite3* connection, const char* sql) { Statement(connection, sql).Run(); }

}  // namespace

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }

// The base class is built first, so the message reads all three texts before the members move them
// away.
ProfileError::ProfileError(std::string place, std::string why, std::string remedy)
    : std::runtime_error(fmt::format("cannot keep progress in {}: {}. {}.", place, why, remedy)),
      path(std::move(place)),
      reason(std::move(why)),
      advice(std::move(remedy)) {}

Database::Database(const std::string& folder) : path_(fs::path(folder) / "settings.db") {
  std::error_code made;
  fs::create_directories(folder, made);
  lockFile_ = open((fs::path(folder) / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFile_ < 0) throw FolderError(folder, made ? made.value() : errno);
  if (flock(lockFile_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run for a constructor that throws, so the lock file must be closed
    // by hand.
    close(lockFile_);
    throw ProfileError(folder, "another copy of the game is using it", "Close that copy, then start this one again");
  }
}

Database::~Database() {
  // Closing the connection can still write the journal into the file, so the lock is let go only
  // afterwards.
  connection_.reset();
  close(lockFile_);
}

Prefs::Values Database::Load() {
  CheckKind();
  try {
    return OpenAndRead();
  } catch (const SqlError& error) {
    // With damagedCopy_ set, a second damage is an error for the player. This is what keeps Load
    // from calling itself more than once.
    if (!error.IsDamage() || damagedCopy_) throw FileError(path_, error);
  }
  SetAside();
  return Load();
}

// The database would make a file at the end of a broken link, and progress that the player thinks is kept elsewhere
// would begin again.
void Database::CheckKind() const {
  // symlink_status looks at the link itself, while exists follows it, so the two together single
  // out a broken link. A file that is simply missing passes all the checks here and is created on
  // opening.
  const fs::file_status status = fs::symlink_status(path_);
  std::error_code error;
  if (fs::is_symlink(status) && !fs::exists(path_, error)) {
    throw ProfileError(path_, fmt::format("it is a link to {}, which does not exist", fs::read_symlink(path_).string()),
                       "Bring back what it points to, or remove the link to begin a new game");
  }
  if (fs::is_directory(path_, error)) {
    throw ProfileError(path_, "it is a folder, not a file", "Move that folder away, then start the game again");
  }
  if (fs::exists(path_, error) && !fs::is_regular_file(path_, error)) {
    throw ProfileError(path_, "it is not a file", "Move it away, then start the game again");
  }
}

Prefs::Values Database::OpenAndRead() {
  sqlite3* connection = nullptr;
  const int code = sqlite3_open(path_.c_str(), &connection);
  // sqlite3_open usually hands out a connection even when it fails, so it gets its owner before
  // the code is looked at.
  connection_.reset(connection);
  if (code != SQLITE_OK) throw SqlError(code, sqlite3_errstr(code), sqlite3_system_errno(connection));
  // SQLite quietly opens a file read-only when it may not write to it, and the open then counts as
  // a success.
  if (sqlite3_db_readonly(connection, "main")) throw SqlError(SQLITE_READONLY, "the file is read-only");

  // Until the file has proved sound, closing it must not fold the journal into it.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // A sound file gives the single row "ok". The statement ends with this if, so no read is still
  // open when the journal mode changes below.
  if (Statement check(connection, "PRAGMA quick_check"); !check.NextRow() || check.Text(0) != "ok") {
    throw SqlError(SQLITE_CORRUPT, "the file is damaged");
  }
  Run(connection, "PRAGMA journal_mode = WAL");
  // With a write-ahead log, NORMAL does not sync at every commit: a power cut may lose the latest
  // commits but leaves the file consistent.
  Run(connection, "PRAGMA synchronous = NORMAL");
  // The value column has no type on purpose of keeping each value's own: 2.0 stays a float here,
  // while an INTEGER column would turn it into 2, and GetFloat would then find an int.
  Run(connection, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

  Prefs::Values values;
  Statement rows(connection, "SELECT key, value FROM settings");
  while (rows.NextRow()) values.emplace(rows.Text(0), rows.Value(1));
  TryWriting();
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return values;
}

// Another program may have left a table that reads well and takes no writes, and the game would keep nothing. A write
// that is taken back at once finds that out.
void Database::TryWriting() {
  sqlite3* connection = connection_.get();
  Run(connection, "SAVEPOINT trial");
  try {
    Statement put(connection, "REPLACE INTO settings VALUES ('', 0)");
    put.Run();
  } catch (const SqlError& error) {
    sqlite3_exec(connection, "ROLLBACK TO trial; RELEASE trial", nullptr, nullptr, nullptr);
    // These go on to Load, which words them through FileError. The ProfileError below passes
    // Load's handler untouched, so a file that only refuses writes is not set aside.
    if (error.IsOutOfSpace() || error.code == SQLITE_READONLY || error.code == SQLITE_BUSY) throw;
    throw ProfileError(
        path_,
        fmt::format("another program has changed its table, which now refuses the game's values ({})", error.what()),
        "Bring back a copy of the file, or move it out of its folder to begin a new game");
  }
  Run(connection, "ROLLBACK TO trial");
  Run(connection, "RELEASE trial");
}

void Database::SetAside() {
  connection_.reset();
  std::string copy;
  // Takes the first free number: with ".damaged-1" already there, the copy becomes ".damaged-2",
  // and earlier copies are kept.
  for (int number = 1; copy.empty() || fs::exists(copy); ++number) copy = path_ + ".damaged-" + std::to_string(number);
  // SQLite finds the journal by the name of its database, so the suffix goes last, as in
  // "settings.db.damaged-1-wal", and the copy keeps its latest commits. A journal left behind
  // would lie beside the new file under the new file's name.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code moved;
    if (fs::exists(path_ + suffix)) fs::rename(path_ + suffix, copy + suffix, moved);
    if (moved) throw SetAsideError(path_, moved.value());
  }
  damagedCopy_ = copy;
}

void Database::Write(const std::vector<Change>& changes) {
  sqlite3* connection = connection_.get();
  try {
    // IMMEDIATE takes the write lock at once, so another writer shows up here and not halfway
    // through the changes.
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
  } catch (const SqlError& error) {
    // Both statements are finalized by now. The result is ignored because SQLite may have rolled
    // back by itself, and a second error must not replace the first one.
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    // A failed disk access is reported like a full disk, so Prefs tells the player that progress
    // cannot be saved, not that the file refuses it.
    throw WriteError(error.what(), error.IsOutOfSpace() || error.code == SQLITE_IOERR);
  }
}

}  // namespace dusk
