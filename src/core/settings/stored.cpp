/*
 * Connects stored properties to `Prefs`. A `Mirrored` value is read from memory and asks `slot_`
 * for its key when it is assigned or loaded.
 */
#include "core/settings/stored.h"

#include "engine/store/prefs.h"

namespace dusk {
namespace detail {

int ReadStored(std::string_view key, int fallback) { return Prefs::GetInt(key, fallback); }

bool ReadStored(std::string_view key, bool fallback) { return Prefs::GetInt(key, fallback ? 1 : 0) > 0; }

std::string ReadStored(std::string_view key, const std::string& fallback) { return Prefs::GetString(key, fallback); }

void WriteStored(std::string_view key, int value) { Prefs::SetInt(key, value); }

void WriteStored(std::string_view key, const std::string& value) { Prefs::SetString(key, value); }

}  // namespace detail

// Stores the value as given; only `Load` applies the range.
Mirrored& Mirrored::operator=(int value) {
  value_ = value;
  Prefs::SetInt(slot_().key, value);
  return *this;
}

void Mirrored::Load() {
  // The assignment below calls `slot_` again, so both calls must give the same key, or the value
  // would land under another one.
  const Slot slot = slot_();
  *this = slot.range.Clamp(Prefs::GetInt(slot.key));
}

}  // namespace dusk
