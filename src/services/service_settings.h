// The addresses, identifiers and keys under "services" in the configuration file.
#pragma once

#include <string>
#include <string_view>

namespace dusk {

class Json;

// Throws a `DataError` that names the first entry of a wrong type, which would otherwise stop its service mid-game.
void CheckServiceSettings(const Json& services);

std::string ServiceSetting(std::string_view name, std::string_view fallback = {});
// Empty when none is configured for this game.
std::string LoggingUrl();
// The name under which stores, the logging server and the feed know this game.
std::string ApplicationId();

bool IsWebAddress(std::string_view address);
// The address as it may be logged: without its query and its user, either of which can hold a key.
std::string WithoutSecrets(std::string_view address);

}  // namespace dusk
