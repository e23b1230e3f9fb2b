// What the game reports to the logging server: one operation for each kind of message. All of them return at once.
#pragma once

#include <cstdint>
#include <string_view>

namespace dusk {

// The values index the name tables in log_manager.cpp. A new enumerator needs its word at the same
// position there, or logging it throws.
enum class LevelDifficulty { Easy, Normal, Hard, Hell, God, Tarok, Morrin, Oltar, Brask };
enum class PassLevelStatus { Fail, Pass, FailAfterPassed, Repass };
enum class AdsType { RewardedVideo, Interstitial };
// Success is 2, so UpdateLogAds sends the third word of its table.
enum class AdsStatus { Open, Fail, Success };

class LogManager {
 public:
  static void LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status,
                       std::string_view where);
  static void LogInApp(std::string_view productId, std::string_view transactionId, std::string_view purchaseToken,
                       std::string_view currencyCode, std::string_view price, std::string_view where, int level);
  // The first three texts are lowered on the way out, so "Coin" and "coin" arrive alike.
  static void LogResource(std::string_view flowType, std::string_view itemType, std::string_view itemId,
                          std::string_view currency, int amount, int level);
  static void LogAds(std::string_view sessionId, AdsType type, std::string_view adId, std::string_view adSource,
                     std::string_view adName, std::string_view adWhere, int level);
  // Carries no details of the ad, so pass the sessionId that was given to LogAds, or the two
  // messages cannot be matched.
  static void UpdateLogAds(std::string_view sessionId, AdsStatus status);
  static void LogTimeLoadGame(std::int64_t timeLoadGame, int level);
};

}  // namespace dusk
