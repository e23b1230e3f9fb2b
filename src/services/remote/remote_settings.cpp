/*
 * Keeps the current settings document and answers typed lookups from it. Start installs the packed
 * document, then Fetch may replace it through Apply. Both post kUpdated after the document has
 * changed, so a listener that reads during the notification finds the new values.
 */
#include "services/remote/remote_settings.h"

#include <algorithm>
#include <limits>

#include "core/scene/singleton.h"
#include "engine/data/resources.h"
#include "engine/log.h"
#include "engine/net/http.h"
#include "engine/scene/notifications.h"
#include "services/service_settings.h"

namespace dusk {
namespace {

constexpr std::size_t kMaxDocumentBytes = 64 << 10;

}  // namespace

float RemoteSettings::GetFloat(std::string_view key) const {
  // Converting a double beyond float's range is undefined, hence the clamp first: 1e300 becomes
  // the largest float, about 3.4e38.
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Value gives a default Json for a missing key, so one type check covers both a missing key and
  // a wrong type.
  const Json value = Value(key);
  return value.IsNumber() ? static_cast<float>(std::clamp(value.Double(), -kLargest, kLargest)) : 0;
}

int RemoteSettings::GetInt(std::string_view key) const {
  const Json value = Value(key);
  return value.IsNumber() ? value.Int() : 0;
}

bool RemoteSettings::GetBool(std::string_view key) const {
  const Json value = Value(key);
  return value.IsBool() && value.Bool();
}

std::string RemoteSettings::GetString(std::string_view key) const {
  const Json value = Value(key);
  return value.IsString() ? value.String() : std::string();
}

bool RemoteSettings::Apply(std::string_view text) {
  // Parsed into a separate value first, so a bad text leaves the present settings in place and
  // posts nothing.
  const std::optional<Json> document = Json::TryParse(text);
  if (!document || !document->IsObject()) return false;
  document_ = *document;
  NotificationCenter::Post(kUpdated);
  return true;
}

void RemoteSettings::Awake() { KeepFirstInstance(Current, this); }

void RemoteSettings::Start() {
  // The packed document goes in before the fetch begins, so it cannot overwrite a served one.
  document_ = Resources::LoadJson("remote_settings");
  NotificationCenter::Post(kUpdated);
  if (std::string address = ServiceSetting("remoteSettingsUrl"); !address.empty()) StartRoutine(Fetch(address));
}

Routine RemoteSettings::Fetch(std::string address) {
  const HttpRequest get{.url = address, .maxResponseBytes = kMaxDocumentBytes};
  const WebRequest request = Http::Send(get);
  while (!request.IsDone()) co_await NextFrame();

  const HttpResponse& response = request.Response();
  // Reached by a failed download and by a body that Apply refuses; in both cases the earlier
  // document stays in use.
  if (response.IsSuccess() && Apply(response.body)) co_return;
  Log::Warning("{}: {}", WithoutSecrets(address), response.IsNetworkError() ? response.error : "no settings there");
}

}  // namespace dusk
