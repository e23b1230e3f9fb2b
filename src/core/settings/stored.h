// A property that lives in the settings store: it reads as its type, and assigning to it writes the store. An integer
// that has a range reads as the nearest value inside it, whatever the store holds, and its sums never overflow.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace dusk {

struct IntRange {
  int min = std::numeric_limits<int>::min();
  int max = std::numeric_limits<int>::max();

  constexpr int Clamp(std::int64_t value) const { return static_cast<int>(std::clamp<std::int64_t>(value, min, max)); }
};

// Stops at the largest or smallest integer.
constexpr int SaturatingAdd(int value, std::int64_t amount) { return IntRange{}.Clamp(value + amount); }

namespace detail {
int ReadStored(std::string_view key, int fallback);
bool ReadStored(std::string_view key, bool fallback);
std::string ReadStored(std::string_view key, const std::string& fallback);
void WriteStored(std::string_view key, int value);
void WriteStored(std::string_view key, const std::string& value);
}  // namespace detail

// T is int, std::string or bool, which is stored as 1 or 0 and is true above 0.
template <class T>
class Stored {
 public:
  explicit Stored(std::string_view key, T fallback = {}, std::function<void()> onWrite = {})
      : key_(key), fallback_(std::move(fallback)), onWrite_(std::move(onWrite)) {}
  Stored(std::string_view key, int fallback, IntRange range, std::function<void()> onWrite = {})
      : key_(key), fallback_(fallback), range_(range), onWrite_(std::move(onWrite)) {}
  Stored(const Stored&) = delete;

  T Get() const {
    if constexpr (std::is_same_v<T, int>) {
      return range_.Clamp(detail::ReadStored(key_, fallback_));
    } else {
      return detail::ReadStored(key_, fallback_);
    }
  }
  operator T() const { return Get(); }

  Stored& operator=(const T& value) {
    detail::WriteStored(key_, value);
    if (onWrite_) onWrite_();
    return *this;
  }
  Stored& operator=(const Stored& other) { return *this = other.Get(); }
  Stored& operator+=(int amount) { return *this = SaturatingAdd(Get(), amount); }
  Stored& operator-=(int amount) { return *this = SaturatingAdd(Get(), -std::int64_t{amount}); }
  Stored& operator++() { return *this += 1; }

  // Writes back what it reads, so that the key exists and holds a value in range.
  void Load() { *this = Get(); }

 private:
  std::string key_;
  T fallback_;
  IntRange range_;
  std::function<void()> onWrite_;
};

// An integer whose key depends on other state, such as the chapter. It holds the value last assigned or loaded, also
// after its key has moved on, and assigning writes the key of that moment.
class Mirrored {
 public:
  struct Slot {
    std::string key;
    IntRange range;
  };

  explicit Mirrored(std::function<Slot()> slot) : slot_(std::move(slot)) {}
  Mirrored(const Mirrored&) = delete;

  int Get() const { return value_; }
  operator int() const { return value_; }

  Mirrored& operator=(int value);
  Mirrored& operator=(const Mirrored& other) { return *this = other.value_; }
  Mirrored& operator+=(int amount) { return *this = SaturatingAdd(value_, amount); }
  Mirrored& operator-=(int amount) { return *this = SaturatingAdd(value_, -std::int64_t{amount}); }
  Mirrored& operator++() { return *this += 1; }

  // Takes the value under the present key (0 when missing), brought into range, and writes it back.
  void Load();

 private:
  std::function<Slot()> slot_;
  int value_ = 0;
};

}  // namespace dusk
