/*
 * Turns the game's typed calls into messages for the logging server. Each operation builds one
 * temporary message, whose constructor writes the JSON, and sends it in the same statement, so
 * nothing is kept between calls. Enum arguments first pass through the tables below, which hold
 * the words that go out.
 */
#include "services/logging/log_manager.h"

#include <array>

#include "engine/data/text_case.h"
#include "services/logging/messages.h"

namespace dusk {
namespace {

using namespace VTNetWork;

// An enum's numeric value is the position in its table, so these four tables must keep the order
// of the enums in the header: LevelDifficulty::Hell is 3 and goes out as "hell".
constexpr std::array kDifficulties{"easy", "normal", "hard", "hell", "god", "tarok", "morrin", "oltar", "brask"};
constexpr std::array kLevelStatuses{"fail", "pass", "failafterpassed", "repass"};
constexpr std::array kAdTypes{"RewardedVideo", "Interstitial"};
constexpr std::array kAdStatuses{"Open", "Fail", "Success"};

// A value beyond the table makes at() throw std::out_of_range. That happens before the message
// exists, outside the catch in NetManager::Send, so the exception reaches the caller.
template <class Names, class Enum>
std::string_view NameOf(const Names& names, Enum value) {
  return names.at(static_cast<std::size_t>(value));
}

}  // namespace

void LogManager::LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status,
                          std::string_view where) {
  CSLevelLog(level, NameOf(kDifficulties, difficulty), duration, NameOf(kLevelStatuses, status), where).Send();
}

void LogManager::LogInApp(std::string_view productId, std::string_view transactionId, std::string_view purchaseToken,
                          std::string_view currencyCode, std::string_view price, std::string_view where, int level) {
  CSInAppLog(productId, transactionId, purchaseToken, currencyCode, price, where, level).Send();
}

void LogManager::LogResource(std::string_view flowType, std::string_view itemType, std::string_view itemId,
                             std::string_view currency, int amount, int level) {
  // Currency is not lowered: it goes out as the caller spells it.
  CSResourceLog(ToLower(flowType), ToLower(itemType), ToLower(itemId), currency, amount, level).Send();
}

void LogManager::LogAds(std::string_view sessionId, AdsType type, std::string_view adId, std::string_view adSource,
                        std::string_view adName, std::string_view adWhere, int level) {
  CSAdLog(sessionId, NameOf(kAdTypes, type), adId, adSource, adName, adWhere, level).Send();
}

void LogManager::UpdateLogAds(std::string_view sessionId, AdsStatus status) {
  CSUpdateAdLog(sessionId, NameOf(kAdStatuses, status)).Send();
}

void LogManager::LogTimeLoadGame(std::int64_t timeLoadGame, int level) { CSLoadGameLog(timeLoadGame, level).Send(); }

}  // namespace dusk
