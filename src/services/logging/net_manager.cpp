/*
 * Holds the one logging client and passes each message on. Start fills in the address and the
 * device's description, which the message constructors read and Send uses. Send writes the JSON
 * once and gives the same text to the sender and to analytics.
 */
#include "services/logging/net_manager.h"

#include "engine/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/version.h"
#include "services/analytics/analytics_startup.h"
#include "services/logging/messages.h"
#include "services/logging/net_sender.h"

namespace dusk::VTNetWork {

NetManager& NetManager::Instance() {
  // Made on first use. Destroy assigns fresh values to this same object, so references to it stay
  // valid.
  static NetManager instance;
  return instance;
}

void NetManager::Start(std::string address) {
  uri = std::move(address);
  version = GameVersion();
  platform = "android";  // The server files the game's messages under this name on every device.
  country = Device::Region();
}

void NetManager::Send(const CSMessage& message) const {
  // A std::exception from either receiver ends here, so a failed log does not interrupt the game.
  try {
    const std::string json = message.ToJson();
    Log::Debug("{} {} {}", Clock::Now().ToString(), message.GetEvent(), json);
    NetSender::Instance()->Send(uri, json);
    if (AnalyticsStartup::current) AnalyticsStartup::current->LogEvent(message.GetEvent(), json);
  } catch (const std::exception& error) {
    Log::Debug("Send --- Exception: {}", error.what());
  }
}

}  // namespace dusk::VTNetWork
