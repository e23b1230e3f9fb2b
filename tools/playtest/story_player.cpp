/*
 * Finds the way from whatever screen shows to the next fight, leaves the fight to PlayMatch, and
 * repeats this until the wanted level is won. Between fights it works in rounds: each takes a
 * fresh survey, tries a popup, then a lesson, then the way forward, and lets the game play on for
 * a moment. No plan is kept from round to round, as each choice follows from the screen and the
 * stored progress. While Tarok is weaker than recommended he replays the level before the
 * frontier, and he goes shopping once his gold covers the next transformation.
 */
#include "playtest/story_player.h"

#include <fmt/format.h>

#include "core/settings/data_manager.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/tutorial/spotlight.h"
#include "playtest/hand.h"
#include "playtest/match.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/survey.h"
#include "profile/config_manager.h"
#include "screens/story/briefing_rules.h"
#include "screens/ui_manager.h"
#include "shop/heroes/carousel/s_scroll_view_cell.h"
#include "shop/heroes/form_shop_heroes.h"

namespace dusk::playtest {
namespace {

constexpr int kTarok = static_cast<int>(Hero::Tarok);
// The longest that the game plays on between two looks at the screen.
constexpr double kLookSeconds = 0.5;
constexpr double kLostSeconds = 120;

// The order counts: DismissPopup presses the first of these that is in reach. Not all of them
// close something, as FormMenu.OnClickPlay leads on from the menu.
constexpr std::string_view kDismissals[] = {
    "LocalAds.Close",         "FormSaveMe.CloseButton", "PopupWatchAds._CloseClick", "FormPackIAP.Close",
    "FormRate.Close",         "FormUnlockMorrin.Ok",    "FormGiftReward.OnClickOk",  "FormGiftTeammate.OnClickOk",
    "PopupGift.OnClickOk",    "PopupInfor.OnClickOk",   "FormTut.OnNextTransform",   "FormTut.CloseTutTeammate",
    "PopupBuyHeroes.OnOk",    "FormMenu.OnClickPlay",   "FormBuySales._CloseClick",  "FormPackMorrin._CloseClick",
    "UIPackHero._CloseClick",
};

int Frontier() { return ConfigManager::StoredLevelMax(kTarok); }
int Transforms() { return DataManager::GetLevelCharacter(kTarok); }
// Adds one because the untransformed hero is already form 1: with 2 transformations he has form 3,
// which is too weak where 4 is recommended.
bool IsTooWeak() { return Transforms() + 1 < RecommendedLevel(Hero::Tarok, Frontier()); }
// With the frontier at 7, a hero who is too weak plays 6. At 0 there is no level before it, so he
// stays there.
int NextLevel() { return IsTooWeak() ? std::max(Frontier() - 1, 0) : Frontier(); }

// The price is looked up only if a further transformation is recommended, so the index does not
// run past the last one when nothing is left to want.
bool WantsToBuy() {
  const ConfigManager& profile = *ConfigManager::instance;
  return IsTooWeak() && profile.Gold >= profile.CostsOf(Hero::Tarok).at(Transforms() + 1);
}

// Several controls may bear the name, and one within reach is enough.
bool CanPress(const Survey& survey, std::string_view name) {
  return std::ranges::any_of(survey.Targets(), [&](const Survey::Target& target) {
    return HasName(*target.control, name) && survey.PressPoint(target);
  });
}

// The manager can outlast its match, so its existence alone does not mean that there is something
// to fight.
bool IsMatchOn() { return GameManager::instance && !GameManager::instance->isEndGame; }

}  // namespace

// Defeats, replays of lower levels and other heroes' matches all use up mostMatches, but only a
// win by Tarok at lastLevel or above ends the loop. A match that does not end in time throws at
// once.
void StoryPlayer::WinLevel(int lastLevel, int mostMatches) {
  for (int played = 0; played < mostMatches; ++played) {
    FindNextMatch();
    const Outcome match = PlayMatch(session_, manner_, kLongestMatchSeconds);
    if (!match.isOver) throw Failure("a fight does not end: " + match.report);
    fmt::print("{}\n", match.report);
    const ConfigManager& profile = *ConfigManager::instance;
    if (match.isWin && profile.IndexHero == kTarok && profile.LevelSelected >= lastLevel) return;
  }
  throw Failure(fmt::format("after {} matches the story stands at level {}", mostMatches, Frontier()));
}

// The deadline runs on unscaled time, so it also passes while the game's own time is slowed or
// stopped.
void StoryPlayer::FindNextMatch() {
  const double deadline = Time::UnscaledNow() + kLostSeconds;
  while (!IsMatchOn()) {
    if (Time::UnscaledNow() > deadline) throw Failure("the way to the next match was not found");
    const Survey survey;
    // At most one press succeeds in a round, since each step is tried only if those before it
    // pressed nothing. Until the profile is loaded the round only waits.
    if (ConfigManager::instance && !DismissPopup(survey) && !FollowLesson()) MoveOn(survey);
    session_.PlayUntil(IsMatchOn, kLookSeconds);
  }
}

bool StoryPlayer::DismissPopup(const Survey& survey) {
  const auto button = std::ranges::find_if(kDismissals, [&](auto name) { return CanPress(survey, name); });
  return button != std::end(kDismissals) && Choose(std::string(*button));
}

// The first lit spotlight decides. Its button is pressed by its object's name, and the others are
// not tried even if that press fails.
bool StoryPlayer::FollowLesson() {
  for (const Ref<Spotlight> spotlight : Object::FindAll<Spotlight>()) {
    if (spotlight->IsLit()) return Choose(std::string(spotlight->Lit()->Owner().name));
  }
  return false;
}

// The order of the tests matters where screens lie over each other: PopupLevel opens on
// FormStoryPlay, so it has to be answered first.
bool StoryPlayer::MoveOn(const Survey& survey) {
  const bool isTarok = ConfigManager::instance->IndexHero == kTarok;
  const bool goesShopping = isTarok && WantsToBuy();
  if (survey.Shows("FormEndGame")) {
    return Choose(!isTarok ? "FormEndGame.BackHome" : goesShopping ? "FormEndGame.BackShop" : "FormEndGame.BackMap");
  }
  if (survey.Shows("FormShopHeroes")) return Shop(survey);
  if (survey.Shows("PopupLevel")) return Choose(goesShopping ? "FormStoryPlay.BackHeroes" : "PopupLevel.OnclickPlay");
  if (survey.Shows("FormStoryPlay")) return Choose(fmt::format("FormStoryPlay.LoadDataBossLevel:{}", NextLevel()));
  // Goes back only if the story cannot be opened from here.
  return Choose("UIManager.OpenStorySingle:1") || Choose("FormTab.OnClickBack");
}

// Buying takes two rounds: the first selects the cell, and a later one finds it selected and
// presses the buy button.
bool StoryPlayer::Shop(const Survey& survey) {
  if (!WantsToBuy()) return Choose("FormShopHeroes.GoPlay");
  // Cells count from 1, and the first is the hero untransformed.
  const int forSale = Transforms() + 2;
  if (UIManager::instance->formShop->levelTransform == forSale) return Choose("FormShopHeroes.BuyTransform");
  for (const Survey::Target& target : survey.Targets()) {
    const Ref<SScrollViewCell> cell = target.control->Owner().Get<SScrollViewCell>();
    // The space before the number keeps a search for 3 from matching a cell that ends in 13.
    if (!cell || !cell->message->text.ends_with(fmt::format(" {}", forSale))) continue;
    if (const auto point = survey.PressPoint(target)) {
      Press(session_, *point);
      return true;
    }
  }
  return false;
}

bool StoryPlayer::Choose(const std::string& button) { return Tap(session_, button, 0); }

}  // namespace dusk::playtest
