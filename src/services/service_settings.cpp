/*
 * Reads the service entries of the configuration, checks their types, and prepares addresses for
 * use and for the log. The logging address is looked up by the application id, which has a
 * built-in fallback.
 */
#include "services/service_settings.h"

#include "engine/data/text_case.h"
#include "engine/engine.h"

namespace dusk {
namespace {

constexpr std::string_view kLoggingUrls = "loggingUrls";

void RequireText(const Json& value) {
  if (!value.IsString()) value.Fail("is not a text");
}

}  // namespace

void CheckServiceSettings(const Json& services) {
  for (const auto& [name, value] : services.Members()) {
    if (name == kLoggingUrls) {
      // This one entry is an object that maps application ids to addresses; the others are plain
      // texts.
      for (const auto& [game, address] : value.Members()) RequireText(address);
    } else {
      RequireText(value);
    }
  }
}

std::string ServiceSetting(std::string_view name, std::string_view fallback) {
  return Engine::Configuration().services.String(name, fallback);
}

std::string LoggingUrl() {
  return Engine::Configuration().services.Find(kLoggingUrls).value_or(Json()).String(ApplicationId(), "");
}

std::string ApplicationId() {
  const std::string configured = ServiceSetting("applicationId");
  return configured.empty() ? "org.duskraiders.game" : configured;
}

bool IsWebAddress(std::string_view address) {
  const std::string scheme = ToLower(address.substr(0, address.find("://")));
  // Without "://" the scheme is the whole address, so the size test turns down a bare "https".
  return scheme.size() < address.size() && (scheme == "http" || scheme == "https");
}

std::string WithoutSecrets(std::string_view address) {
  std::string shown(address.substr(0, address.find_first_of("?#")));
  const std::size_t slashes = shown.find("://");
  const std::size_t host = slashes == std::string::npos ? 0 : slashes + 3;
  const std::size_t at = shown.rfind('@', shown.find('/', host));
  if (at != std::string::npos && at >= host) shown.erase(host, at + 1 - host);
  return shown;
}

}  // namespace dusk
