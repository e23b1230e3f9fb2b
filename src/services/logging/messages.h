// The logging server's messages. Each writes its members, in the order the server expects, as it is made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace dusk::VTNetWork {

namespace CoreEvents {
constexpr std::string_view kLevelLog = "cs_level_log";
constexpr std::string_view kInAppLog = "cs_inapp_log";
constexpr std::string_view kResourceLog = "cs_resource_log";
constexpr std::string_view kAdLog = "cs_ad_log";
constexpr std::string_view kUpdateAdLog = "cs_update_ad_log";
constexpr std::string_view kLoadGameLog = "cs_load_game_log";
}  // namespace CoreEvents

class CSMessage {
 public:
  // Names the kind of message; it is not part of what is posted.
  std::string_view GetEvent() const { return event_; }
  std::string ToJson() const { return members_.Text(); }
  void Send() const;

 protected:
  // Begins with "clientTime": the milliseconds from 1970 to the device's local time.
  explicit CSMessage(std::string_view event);
  void AddDevice();

  JsonWriter members_;

 private:
  std::string_view event_;
};

struct CSLevelLog : CSMessage {
  CSLevelLog(int level, std::string_view difficulty, int duration, std::string_view status, std::string_view where);
};

struct CSInAppLog : CSMessage {
  CSInAppLog(std::string_view productId, std::string_view transactionId, std::string_view purchaseToken,
             std::string_view currencyCode, std::string_view price, std::string_view where, int level);
};

struct CSResourceLog : CSMessage {
  CSResourceLog(std::string_view flowType, std::string_view itemType, std::string_view itemId,
                std::string_view currency, int amount, int level);
};

struct CSAdLog : CSMessage {
  CSAdLog(std::string_view sessionId, std::string_view type, std::string_view adId, std::string_view adSource,
          std::string_view adName, std::string_view adWhere, int level);
};

struct CSUpdateAdLog : CSMessage {
  CSUpdateAdLog(std::string_view sessionId, std::string_view status);
};

struct CSLoadGameLog : CSMessage {
  CSLoadGameLog(std::int64_t timeLoadGame, int level);
};

}  // namespace dusk::VTNetWork
