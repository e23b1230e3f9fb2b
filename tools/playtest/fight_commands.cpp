// Commands that go into matches, fight them and report on them.
#include <fmt/format.h>

#include "core/scene/scene_names.h"
#include "core/settings/data_manager.h"
#include "engine/scene/scene_manager.h"
#include "playtest/commands.h"
#include "playtest/match.h"
#include "playtest/run.h"
#include "playtest/story_player.h"
#include "profile/config_manager.h"
#include "screens/story/briefing_rules.h"

namespace dusk::playtest {
namespace {

// `fight` leaves its report under this key for `match`, `won` and `lost`.
const std::string kLastMatch = "the last match";

constexpr std::string_view kRecommended = "recommended";

// A number, "recommended" or "recommended-N".
int TransformsAsked(const Line& line, int hero, int level) {
  const std::string& word = line.arguments[2];
  if (!word.starts_with(kRecommended)) return ToInt(line.Number(2));
  // What follows the word is read as a number with its sign, so "recommended-3" gives -3. With a
  // recommended level of 6 the result is 6 - 1 - 3 = 2, and it never falls below 0.
  const auto offset = word == kRecommended ? 0 : ParseNumber(word.substr(kRecommended.size()));
  if (!offset) throw Failure(word + " is not like recommended-3");
  return std::max(RecommendedLevel(static_cast<Hero>(hero), level) - 1 + ToInt(*offset), 0);
}

// Leaves the profile as the briefing would, and skips the menus.
void Arena(Run& run, const Line& line) {
  Session& session = run.Playing();
  const int hero = ToInt(line.Number(0)), level = ToInt(line.Number(1));
  if (hero < 1 || hero > kPlayableHeroCount) throw Failure("heroes are numbered 1 to 4");
  // The profile may not be there yet when the script gets here, so the game is played on until it
  // is, for 15 seconds at most.
  if (!session.PlayUntil([] { return bool(ConfigManager::instance); }, kPatienceSeconds)) {
    throw Failure("no profile was loaded");
  }
  session.Step();
  ConfigManager& profile = *ConfigManager::instance;
  if (line.arguments.size() > 2) DataManager::SetLevelCharacter(hero, TransformsAsked(line, hero, level));
  profile.IndexHero = hero;
  // Heroes count from 1 and chapters from 0: hero 3 plays chapter 2.
  profile.ChapterCurrent = hero - 1;
  profile.GetDataChar();
  profile.LevelSelected = profile.LevelCurrent = level;
  // Raised to the level asked for if need be, but never lowered: with 12 stored, asking for level
  // 5 leaves 12, and asking for 20 gives 20.
  profile.LevelMax = std::max<int>(ConfigManager::StoredLevelMax(hero), profile.LevelSelected);
  Scenes::Load(kBattleScene);
  session.Step();
}

// The words may come in any order. A number is the time limit, "only" accepts a match that is
// still going on at the end of it, and the rest goes to `ReadManner`. So "fight 20 only" plays up
// to 20 seconds and holds either way.
void Fight(Run& run, const Line& line) {
  double seconds = kLongestMatchSeconds;
  Manner manner;
  bool mustEnd = true;
  for (const std::string& word : line.arguments) {
    if (const auto number = ParseNumber(word)) {
      seconds = *number;
    } else if (word == "only") {
      mustEnd = false;
    } else {
      ReadManner(word, manner);
    }
  }

  const Outcome match = PlayMatch(run.Playing(), manner, seconds);
  // Stored before the check, so the report is kept even when the line fails.
  run.remembered[kLastMatch] = match.report;
  if (mustEnd && !match.isOver) throw Failure(fmt::format("the fight goes on after {} s: {}", seconds, match.report));
}

void Story(Run& run, const Line& line) {
  Manner manner;
  if (line.arguments.size() > 2) ReadManner(line.arguments[2], manner);
  StoryPlayer player(run.Playing(), manner);
  player.WinLevel(ToInt(line.Number(0)), ToInt(line.Number(1)));
}

const std::string& LastMatch(Run& run) {
  // Checked first, since the lookup below would otherwise add an empty report.
  if (!run.remembered.contains(kLastMatch)) throw Failure("there has been no fight");
  return run.remembered[kLastMatch];
}

void Match(Run& run, const Line&) { fmt::print("{}\n", LastMatch(run)); }

// Goes by the report's text, so "won" must stay its first key, written without spaces. A report
// that begins in any other way counts as lost.
template <bool kIsWin>
void ExpectOutcome(Run& run, const Line&) {
  if (LastMatch(run).starts_with(R"({"won":true)") != kIsWin) throw Failure("the match ended as " + LastMatch(run));
}

// `CommandOf` reads the name and the number of arguments from these usage texts, so arguments are
// parted by single spaces and the optional ones stand in brackets.
constexpr Command kCommands[] = {
    {"arena HERO LEVEL [TRANSFORMS]", Arena},
    {"fight [S] [STYLE] [REFLEXES] [only]", Fight},
    {"story LEVEL MATCHES [REFLEXES]", Story},
    {"match", Match},
    {"won", ExpectOutcome<true>},
    {"lost", ExpectOutcome<false>},
};

}  // namespace

std::span<const Command> FightCommands() { return kCommands; }

}  // namespace dusk::playtest
