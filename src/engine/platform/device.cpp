/*
 * Answers static queries about the machine by passing them through Get() to the backend, which is
 * asked afresh on each call. The identifier bypasses the backend and lives in Prefs. Links are
 * checked here before the backend receives them.
 */
#include "engine/platform/device.h"

#include <algorithm>
#include <random>

#include "engine/data/text_case.h"
#include "engine/log.h"
#include "engine/store/prefs.h"

namespace dusk {
namespace {

constexpr std::string_view kIdKey = "device.id";

// Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and count as
// control characters.
bool IsSpaceOrControl(char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; }

}  // namespace

DeviceInfo ParseLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view language = locale.substr(0, locale.find('_'));
  DeviceInfo info;
  if (language.size() == 2 || language.size() == 3) info.language = ToLower(language);
  // "pt_BR" has 5 characters, 2 + 3, so the region is "BR"; "zh_Hant_TW" has 10 and keeps the
  // default.
  if (locale.size() == language.size() + 3) info.region = ToUpper(locale.substr(language.size() + 1));
  return info;
}

Device::Device(DeviceBackend& backend, std::vector<std::string> linkSchemes)
    : backend_(backend), linkSchemes_(std::move(linkSchemes)) {
  linkSchemes_.insert(linkSchemes_.end(), {"http", "https"});
}

std::string Device::Language() { return Get().backend_.Info().language; }
std::string Device::Region() { return Get().backend_.Info().region; }
std::string Device::Model() { return Get().backend_.Info().model; }

std::string Device::Id() {
  if (Prefs::GetString(kIdKey).empty()) {
    std::random_device random;
    // Four 32-bit draws, zero-padded, give 32 hex digits.
    Prefs::SetString(kIdKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
  }
  return Prefs::GetString(kIdKey);
}

void Device::Vibrate(float seconds) { Get().backend_.Vibrate(seconds); }

bool Device::OpenUrl(std::string_view url) {
  const std::string lowerCase = ToLower(url);
  // The colon makes the whole scheme match: "http" does not admit "httpx:".
  const auto isItsScheme = [&](const std::string& scheme) { return lowerCase.starts_with(ToLower(scheme) + ':'); };
  if (std::ranges::any_of(url, IsSpaceOrControl) || std::ranges::none_of(Get().linkSchemes_, isItsScheme)) {
    Log::Warning("a link was not opened: it is malformed, or its scheme is not allowed");
    return false;
  }
  const bool opened = Get().backend_.OpenUrl(std::string(url));
  if (!opened) Log::Warning("there is no browser to open a link with");
  return opened;
}

}  // namespace dusk
