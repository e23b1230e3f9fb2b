/*
 * Builds the JSON of each kind of message and passes it on to the logging client. The base
 * constructor runs first and writes the time, then the derived one appends its own members, so the
 * order of the Add calls is the order in the JSON. Four kinds end with the device's description;
 * the ad update and the load time go without it. Send gives the finished message to NetManager,
 * which reads its event and its JSON.
 */
#include "services/logging/messages.h"

#include "engine/platform/clock.h"
#include "services/logging/net_manager.h"

namespace dusk::VTNetWork {

// The event is kept as a view, so its text must outlive the message. The CoreEvents constants do,
// being string literals.
CSMessage::CSMessage(std::string_view event) : event_(event) {
  // The division is between integers and drops any part of a millisecond. As the clock is local, a
  // device at UTC+7 writes a number 25,200,000 higher than one at UTC does at the same moment.
  members_.Add("clientTime", (Clock::Now() - DateTime(1970, 1, 1)).Ticks() / TimeSpan::kTicksPerMillisecond);
}

void CSMessage::AddDevice() {
  // Read while the message is being made, so one that is built before NetManager::Start carries
  // the defaults "EN", "1.0" and "PC".
  const NetManager& client = NetManager::Instance();
  members_.Add("country", client.country).Add("version", client.version).Add("platform", client.platform);
}

// Changes nothing in the message; sending it again would repeat the same JSON with the same
// clientTime.
void CSMessage::Send() const { NetManager::Instance().Send(*this); }

CSLevelLog::CSLevelLog(int level, std::string_view difficulty, int duration, std::string_view status,
                       std::string_view where)
    : CSMessage(CoreEvents::kLevelLog) {
  members_.Add("level", level).Add("difficulty", difficulty).Add("duration", duration);
  members_.Add("status", status).Add("where", where);
  AddDevice();
}

CSInAppLog::CSInAppLog(std::string_view productId, std::string_view transactionId, std::string_view purchaseToken,
                       std::string_view currencyCode, std::string_view price, std::string_view where, int level)
    : CSMessage(CoreEvents::kInAppLog) {
  members_.Add("productId", productId).Add("transactionId", transactionId).Add("purchaseToken", purchaseToken);
  members_.Add("currencyCode", currencyCode).Add("price", price).Add("where", where).Add("level", level);
  AddDevice();
}

CSResourceLog::CSResourceLog(std::string_view flowType, std::string_view itemType, std::string_view itemId,
                             std::string_view currency, int amount, int level)
    : CSMessage(CoreEvents::kResourceLog) {
  members_.Add("flowType", flowType).Add("itemType", itemType).Add("itemId", itemId);
  members_.Add("currency", currency).Add("amount", amount).Add("level", level);
  AddDevice();
}

CSAdLog::CSAdLog(std::string_view sessionId, std::string_view type, std::string_view adId, std::string_view adSource,
                 std::string_view adName, std::string_view adWhere, int level)
    : CSMessage(CoreEvents::kAdLog) {
  members_.Add("sessionId", sessionId).Add("type", type).Add("adId", adId).Add("adSource", adSource);
  members_.Add("adName", adName).Add("adWhere", adWhere).Add("level", level);
  AddDevice();
}

CSUpdateAdLog::CSUpdateAdLog(std::string_view sessionId, std::string_view status)
    : CSMessage(CoreEvents::kUpdateAdLog) {
  members_.Add("sessionId", sessionId).Add("status", status);
}

CSLoadGameLog::CSLoadGameLog(std::int64_t timeLoadGame, int level) : CSMessage(CoreEvents::kLoadGameLog) {
  members_.Add("timeLoadGame", timeLoadGame).Add("level", level);
}

}  // namespace dusk::VTNetWork
