/*
 * Plays one match by giving a Fighter turn after turn until the game shows that the match is over,
 * the match disappears or the time runs out. Between turns it adds up the health lost, and at the
 * end it packs the state of the match into one line of JSON. The manager is tested again after
 * each turn, because a turn plays frames in which the match can be left.
 */
#include "playtest/match.h"

#include <fmt/format.h>

#include "engine/time/time.h"
#include "fighters/hero/player_view.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "playtest/commands.h"
#include "playtest/session.h"
#include "profile/config_manager.h"
#include "screens/form_base.h"

namespace dusk::playtest {
namespace {

// Everything has no word of its own, as it is what a Manner starts with.
constexpr std::pair<std::string_view, FightStyle> kStyles[] = {
    {"melee", FightStyle::Melee}, {"skills", FightStyle::Skills}, {"idle", FightStyle::Idle}};
constexpr std::pair<std::string_view, Reflexes> kReflexes[] = {
    {"sharp", kSharp}, {"clumsy", kClumsy}, {"reckless", kReckless}};

bool IsScreenOpen(std::string_view name) {
  const Ref<Object> screen = Object::Find(name);
  return screen && IsOpen(screen->Get<FormBase>());
}

float HealthShare(const GameView& view) { return view.Health / view.MaxHealth; }

// The end flag alone is not enough: one of the two closing screens must be open as well, so the
// match is played on until the player could see its outcome.
bool IsOver(const GameManager& manager) {
  return manager.isEndGame && (IsScreenOpen("FormSaveMe") || IsScreenOpen("FormEndGame"));
}

std::string Report(const GameManager& manager, float hurt) {
  const GameView& view = *manager.gameView;
  const ConfigManager& profile = *ConfigManager::instance;
  // Doubled braces print as single ones. Health, hurt and ki are shares of their maximum, not
  // points.
  return fmt::format(
      R"({{"won":{},"hero":{},"level":{},"seconds":{:.2f},"health":{:.3f},"hurt":{:.3f},"ki":{:.3f},"transforms":{},)"
      R"("wave":{},"free_bean_used":{},"coins":{},"purse":{}}})",
      manager.isWin, view.character.id, profile.LevelSelected.Get(), manager.TimeGamePlay, HealthShare(view), hurt,
      view.Mana / view.MaxManaPL, view.playerView->levelTransform, view.WaveCurrent, manager.freebeans == 0,
      manager.goldAll, profile.Gold.Get());
}

}  // namespace

// Each word sets one field and leaves the other, so a style and reflexes can be given by separate
// calls in either order. The second table is searched only if the first lacks the word.
void ReadManner(const std::string& word, Manner& manner) {
  const auto read = [&](const auto& table, auto& field) {
    const auto named = std::ranges::find_if(table, [&](const auto& entry) { return entry.first == word; });
    if (named != std::end(table)) field = named->second;
    return named != std::end(table);
  };
  if (!read(kStyles, manner.style) && !read(kReflexes, manner.reflexes)) {
    throw Failure(fmt::format("\"{}\" is none of melee, skills, idle, sharp, clumsy and reckless", word));
  }
}

Outcome PlayMatch(Session& session, Manner manner, double seconds) {
  // The wait for the match to begin uses up this time too.
  const double deadline = Time::UnscaledNow() + seconds;
  if (!session.PlayUntil([] { return GameView::instance && GameView::instance->isStarted; }, kPatienceSeconds)) {
    throw Failure("no match began");
  }
  const Ref<GameManager> manager = GameManager::instance;
  Fighter fighter(session, *manager->gameView, manner);
  float hurt = 0;
  while (manager && !IsOver(*manager) && Time::UnscaledNow() < deadline) {
    const float before = HealthShare(*manager->gameView);
    fighter.TakeTurn();
    // Only losses are added, so healing does not cancel them and the sum can pass 1. Shares of
    // 1.0, 0.8, 0.9 and 0.6 after successive turns give 0.2 + 0.3 = 0.5.
    if (manager) hurt += std::max(before - HealthShare(*manager->gameView), 0.f);
  }
  // Comes before the check below, so that it is also done when the match was left.
  fighter.LetGo();
  if (!manager) throw Failure("the match was left before it ended");
  return {IsOver(*manager), manager->isWin, Report(*manager, hurt)};
}

}  // namespace dusk::playtest
