// Commands that go into a match, fight it and report on it.
#include <fmt/format.h>

#include "core/scene/scene_names.h"
#include "core/settings/data_manager.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "fighters/hero/player_view.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "playtest/commands.h"
#include "playtest/fighter.h"
#include "playtest/run.h"
#include "profile/config_manager.h"
#include "screens/form_base.h"

namespace dusk::playtest {
namespace {

constexpr double kFightSeconds = 300;
const std::string kLastMatch = "the last match";

constexpr std::pair<std::string_view, FightStyle> kStyles[] = {
    {"melee", FightStyle::Melee}, {"skills", FightStyle::Skills}, {"idle", FightStyle::Idle}};

bool IsScreenOpen(std::string_view name) {
  const Ref<Object> screen = Object::Find(name);
  return screen && IsOpen(screen->Get<FormBase>());
}

bool IsOver(const GameManager& manager) {
  return manager.isEndGame && (IsScreenOpen("FormSaveMe") || IsScreenOpen("FormEndGame"));
}

std::string Report(const GameManager& manager) {
  const GameView& view = *manager.gameView;
  return fmt::format(
      R"({{"won":{},"seconds":{:.2f},"health":{:.3f},"ki":{:.3f},"transforms":{},"wave":{},"free_bean_used":{}}})",
      manager.isWin, manager.TimeGamePlay, view.Health / view.MaxHealth, view.Mana / view.MaxManaPL,
      view.playerView->levelTransform, view.WaveCurrent, manager.freebeans == 0);
}

// Leaves the profile as the briefing would, and skips the menus.
void Arena(Run& run, const Line& line) {
  Session& session = run.Playing();
  const int hero = ToInt(line.Number(0));
  if (hero < 1 || hero > kPlayableHeroCount) throw Failure("heroes are numbered 1 to 4");
  if (!session.PlayUntil([] { return bool(ConfigManager::instance); }, kPatienceSeconds)) {
    throw Failure("no profile was loaded");
  }
  session.Step();
  ConfigManager& profile = *ConfigManager::instance;
  if (line.arguments.size() > 2) DataManager::SetLevelCharacter(hero, ToInt(line.Number(2)));
  profile.IndexHero = hero;
  profile.ChapterCurrent = hero - 1;
  profile.GetDataChar();
  profile.LevelSelected = profile.LevelCurrent = ToInt(line.Number(1));
  profile.LevelMax = std::max<int>(ConfigManager::StoredLevelMax(hero), profile.LevelSelected);
  Scenes::Load(kBattleScene);
  session.Step();
}

void Fight(Run& run, const Line& line) {
  double seconds = kFightSeconds;
  FightStyle style = FightStyle::Everything;
  bool mustEnd = true;
  for (const std::string& word : line.arguments) {
    const auto named = std::ranges::find(kStyles, word, &std::pair<std::string_view, FightStyle>::first);
    if (const auto number = ParseNumber(word)) {
      seconds = *number;
    } else if (named != std::end(kStyles)) {
      style = named->second;
    } else if (word == "only") {
      mustEnd = false;
    } else {
      throw Failure(fmt::format("\"{}\" is none of melee, skills, idle and only", word));
    }
  }

  Session& session = run.Playing();
  const double deadline = Time::UnscaledNow() + seconds;
  if (!session.PlayUntil([] { return GameView::instance && GameView::instance->isStarted; }, kPatienceSeconds)) {
    throw Failure("no match began");
  }
  const Ref<GameManager> manager = GameManager::instance;
  Fighter fighter(session, *manager->gameView, style);
  while (manager && !IsOver(*manager) && Time::UnscaledNow() < deadline) fighter.TakeTurn();
  fighter.LetGo();
  if (!manager) throw Failure("the match was left before it ended");
  const std::string& report = run.remembered[kLastMatch] = Report(*manager);
  if (mustEnd && !IsOver(*manager)) throw Failure(fmt::format("the fight goes on after {} s: {}", seconds, report));
}

const std::string& LastMatch(Run& run) {
  if (!run.remembered.contains(kLastMatch)) throw Failure("there has been no fight");
  return run.remembered[kLastMatch];
}

void Match(Run& run, const Line&) { fmt::print("{}\n", LastMatch(run)); }

template <bool kIsWin>
void ExpectOutcome(Run& run, const Line&) {
  if (LastMatch(run).starts_with(R"({"won":true)") != kIsWin) throw Failure("the match ended as " + LastMatch(run));
}

constexpr Command kCommands[] = {
    {"arena HERO LEVEL [TRANSFORMS]", Arena},
    {"fight [S] [STYLE] [only]", Fight},
    {"match", Match},
    {"won", ExpectOutcome<true>},
    {"lost", ExpectOutcome<false>},
};

}  // namespace

std::span<const Command> FightCommands() { return kCommands; }

}  // namespace dusk::playtest
