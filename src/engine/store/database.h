// The SQLite file behind `Prefs`, and the lock that keeps a second copy of the game out of its folder.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/prefs.h"

struct sqlite3;

namespace dusk {

// Opening throws ProfileError, and writing WriteError, with one line for the player.
class Database {
 public:
  struct WriteError : std::runtime_error {
    WriteError(const std::string& what, bool isOutOfSpace) : std::runtime_error(what), isOutOfSpace(isOutOfSpace) {}

    bool isOutOfSpace;  // rather than refused by the file, or by what another program made of it
  };

  struct Change {
    std::string_view key;
    const Prefs::Value* value;  // Null deletes the key.
  };

  explicit Database(const std::string& folder);
  ~Database();

  // Opens the file and reads all of it. A damaged file is renamed and an empty one takes its place.
  Prefs::Values Load();
  // The name that `Load` gave to a damaged file.
  const std::optional<std::string>& DamagedCopy() const { return damagedCopy_; }

  // All or nothing.
  void Write(const std::vector<Change>& changes);

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
  };

  Prefs::Values OpenAndRead();
  void CheckKind() const;
  void TryWriting();
  void SetAside();

  std::string path_;
  int lockFile_ = -1;
  std::unique_ptr<sqlite3, Close> connection_;
  std::optional<std::string> damagedCopy_;
};

}  // namespace dusk
