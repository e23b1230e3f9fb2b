// The profile's reports to the logging server.
#include "profile/config_manager.h"
#include "services/logging/log_manager.h"

namespace dusk {
namespace {

// The amount is passed on as it comes; the word "source" or "sink" alone tells a gain from a
// spending.
void LogFlow(FlowType flow, bool isGold, int number, std::string_view where, int lvl) {
  LogManager::LogResource(flow == FlowType::source ? "source" : "sink", where, "", isGold ? "Gold" : "Gem", number,
                          lvl);
}

// The server tells the heroes' stories apart by difficulty.
LevelDifficulty StoryOf(Hero hero) {
  // Any hero but these three, `None` and `Sefir` included, is reported under Tarok's story.
  if (hero == Hero::Morrin) return LevelDifficulty::Morrin;
  if (hero == Hero::Oltar) return LevelDifficulty::Oltar;
  return hero == Hero::Brask ? LevelDifficulty::Brask : LevelDifficulty::Tarok;
}

}  // namespace

void ConfigManager::AddLogManager(bool isGold, int number, std::string_view where, int lvl) {
  LogFlow(FlowType::source, isGold, number, where, lvl);
}

void ConfigManager::SpendLogManager(bool isGold, int number, std::string_view where, int lvl) {
  LogFlow(FlowType::sink, isGold, number, where, lvl);
}

void ConfigManager::LevelLogManager(int duration, bool isPass) {
  const int hero = IndexHero;
  // The selection counts from 0 and the report from 1, so level 0 goes out as 1. The story comes
  // from the selected hero, not from the level.
  LogManager::LogLevel(LevelSelected + 1, StoryOf(static_cast<Hero>(hero)), duration,
                       isPass ? PassLevelStatus::Pass : PassLevelStatus::Fail, "");
}

}  // namespace dusk
