/*
 * Carries the JSON of log messages to the server over HTTP. Start looks up the address and stores
 * it in NetManager, which hands it back with every message. Send then starts a routine for each
 * message that waits frame by frame and does no more with the answer than log it.
 */
#include "services/logging/net_sender.h"

#include "engine/log.h"
#include "engine/net/http.h"
#include "engine/store/prefs.h"
#include "services/logging/net_manager.h"
#include "services/service_settings.h"

namespace dusk {
namespace {

constexpr std::string_view kSwitchKey = "keyIsOpenPushLog";
constexpr float kTimeoutSeconds = 5;
constexpr std::size_t kMaxAnswerBytes = 16 << 10;

HttpRequest PostOf(const std::string& uri, const std::string& data) {
  return {.url = uri,
          .method = HttpRequest::Method::Post,
          .headers = {{"Accept", "text/json"}, {"Content-Type", "application/json"}},
          .body = data,
          .chunked = true,
          .timeoutSeconds = kTimeoutSeconds,
          .maxResponseBytes = kMaxAnswerBytes};
}

}  // namespace

// Logging counts as open until 0 is stored, because a missing entry reads 1.
bool NetSender::IsOpenPushLog() { return Prefs::GetInt(kSwitchKey, 1) == 1; }
void NetSender::SetIsOpenPushLog(bool isOpen) { Prefs::SetInt(kSwitchKey, isOpen); }

void NetSender::Send(const std::string& uri, const std::string& data) {
  // Checked for each message, so closing the switch holds back later messages but does not stop a
  // post already under way.
  if (IsOpenPushLog() && !uri.empty()) StartRoutine(IESend(uri, data));
}

void NetSender::Start() {
  const std::string uri = LoggingUrl();
  Log::Debug("Start Connect With: {}", WithoutSecrets(uri));
  VTNetWork::NetManager::Instance().Start(uri);
}

void NetSender::OnDestroy() {
  // A duplicate component that goes away must not wipe the address that the registered one has
  // set.
  if (_instance.Get() == this) VTNetWork::NetManager::Destroy();
}

// Takes its texts by value: the routine outlives the call, while the JSON it came from is a local
// of NetManager::Send.
Routine NetSender::IESend(std::string uri, std::string data) {
  const WebRequest request = Http::Send(PostOf(uri, data));
  while (!request.IsDone()) co_await NextFrame();

  const HttpResponse& response = request.Response();
  if (response.IsNetworkError()) {
    Log::Warning("{}: {}", WithoutSecrets(uri), response.error);
  } else {
    Log::Debug("Response: {}", response.body);
  }
}

}  // namespace dusk
