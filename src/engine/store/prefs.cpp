/*
 * Holds all settings in memory and sends only the differences to the database. The constructor
 * fills values_ from the file; the setters and deletions go through Change, which notes in saved_
 * what the disk still holds for a key. Commit writes the keys found in saved_ and clears it on
 * success, so after a failure the same differences are tried again.
 */
#include "engine/store/prefs.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/log.h"
#include "engine/store/database.h"
#include "engine/store/notices.h"

namespace dusk {
namespace {

// A full disk is tried again about once a second, not every frame.
constexpr int kCommitsBetweenRetries = 60;

std::string Logged(std::string notice) {
  Log::Warning("{}", notice);
  return notice;
}

}  // namespace

Prefs::Prefs(const std::string& profileDir) {
  if (profileDir.empty()) return;
  database_ = std::make_unique<Database>(profileDir);
  values_ = database_->Load();
  if (const auto& copy = database_->DamagedCopy()) {
    notices_.push_back(Logged(fmt::format("{}. The old file is kept as {}", kDamagedNotice, *copy)));
  }
}

Prefs::~Prefs() {
  // An error that ends the game has cut its frame short, and half a frame must not be saved.
  if (std::uncaught_exceptions() > 0) return;
  // Drops the wait after a failed write, since this is the last chance to save.
  commitsUntilRetry_ = 0;
  Commit();
}

template <class T>
const T* Prefs::Find(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Prefs::GetInt(std::string_view key, int fallback) {
  const int* value = Get().Find<int>(key);
  return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const float* value = Get().Find<float>(key);
  return value && std::isfinite(*value) ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Get().Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) { Get().Change(key, value); }
// NaN is unequal even to itself, so Change would see a new value on every call, and SQLite would
// store it as NULL.
void Prefs::SetFloat(std::string_view key, float value) { Get().Change(key, std::isnan(value) ? 0.0f : value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Get().Change(key, std::string(value)); }
bool Prefs::HasKey(std::string_view key) { return Get().values_.contains(key); }
void Prefs::DeleteKey(std::string_view key) { Get().Change(key, std::nullopt); }

void Prefs::DeleteAll() {
  // Goes through Change key by key, because clearing the map would leave saved_ unaware and the
  // rows would stay on the disk.
  Values& values = Get().values_;
  while (!values.empty()) DeleteKey(std::string(values.begin()->first));
}

std::optional<std::string> Prefs::TakeNotice() {
  std::vector<std::string>& notices = Get().notices_;
  if (notices.empty()) return std::nullopt;
  std::string notice = std::move(notices.front());
  notices.erase(notices.begin());
  return notice;
}

void Prefs::Change(std::string_view key, std::optional<Value> value) {
  const auto entry = values_.find(key);
  const bool present = entry != values_.end();
  // The type counts as well: an int 1 and a float 1.0 are different values. Deleting a missing key
  // ends here, so entry is valid at the erase below.
  if (present ? value == entry->second : !value) return;

  // Only the first change since a commit records the old value. With 5 on the disk, setting 7
  // saves the 5; setting 5 again finds it equal and drops the entry, so nothing is left to write.
  if (const auto saved = saved_.find(key); saved == saved_.end()) {
    saved_.emplace(key, present ? std::optional(entry->second) : std::nullopt);
  } else if (saved->second == value) {
    saved_.erase(saved);
  }

  if (value) {
    values_.insert_or_assign(std::string(key), std::move(*value));
  } else {
    values_.erase(entry);
  }
}

void Prefs::Commit() {
  // The countdown runs only while changes are pending. After a failure it starts at 60, so sixty
  // calls return here and the next one writes.
  if (saved_.empty() || commitsUntilRetry_-- > 0) return;
  std::vector<Database::Change> changes;
  for (const auto& [key, saved] : saved_) {
    const auto entry = values_.find(key);
    // The changes only point into saved_ and values_, so neither map may change before Write
    // returns.
    changes.push_back({key, entry == values_.end() ? nullptr : &entry->second});
  }
  try {
    if (database_) database_->Write(changes);
  } catch (const Database::WriteError& error) {
    const char* notice = error.isOutOfSpace ? kUnsavedNotice : kRefusedNotice;
    if (!failing_) notices_.push_back(Logged(fmt::format("{}: {}", notice, error.what())));
    failing_ = true;
    commitsUntilRetry_ = kCommitsBetweenRetries;
    return;
  }
  saved_.clear();
  failing_ = false;
  commitsUntilRetry_ = 0;
  ++commitCount_;
}

}  // namespace dusk
