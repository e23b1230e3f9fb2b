// The settings store: integers, floats and texts by key. Reads come from memory. The writes of a frame reach the disk
// together in `Commit`, so a crash never parts a payment from what it bought, and writing an unchanged value is free.
// A key that is missing, or holds another type, reads as the default.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/service.h"

namespace dusk {

class Database;

// A profile that the game cannot keep its progress in: where, why, and what the player can do about it. Its text is all
// of that on one line.
struct ProfileError : std::runtime_error {
  ProfileError(std::string place, std::string why, std::string remedy);

  std::string path, reason, advice;
};

class Prefs : public Service<Prefs> {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // Opens or creates the store of a profile folder; with no folder the store lives in memory only. Throws ProfileError
  // when the folder or its file cannot be used, or another copy of the game has it open.
  explicit Prefs(const std::string& profileDir = {});
  ~Prefs();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // The next thing that the player must be told about the store (it was damaged, it cannot be written), once each.
  static std::optional<std::string> TakeNotice();

  // Writes what changed since the last commit, all or nothing. What could not be written is kept and tried again.
  void Commit();
  bool HasChanges() const { return !saved_.empty(); }
  std::int64_t CommitCount() const { return commitCount_; }
  const Values& All() const { return values_; }

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Change(std::string_view key, std::optional<Value> value);

  Values values_;
  std::map<std::string, std::optional<Value>, std::less<>> saved_;  // What the disk holds for each key that differs.
  std::unique_ptr<Database> database_;
  std::vector<std::string> notices_;
  std::int64_t commitCount_ = 0;
  int commitsUntilRetry_ = 0;
  bool failing_ = false;
};

}  // namespace dusk
