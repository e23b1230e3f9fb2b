// The addresses, identifiers and keys under "services" in the configuration file.
#pragma once

#include <string>
#include <string_view>

namespace dusk {

std::string ServiceSetting(std::string_view name, std::string_view fallback = {});
// The name under which stores, the logging server and the feed know this game.
std::string ApplicationId();

bool IsWebAddress(std::string_view address);
// The address as it may be logged: without its query and its user, either of which can hold a key.
std::string WithoutSecrets(std::string_view address);

}  // namespace dusk
