/*
 * Puts messages together from translated keys, joined either by line breaks or by a phrase that
 * supplies the punctuation. The functions keep no state: a call translates its keys at that moment
 * and returns a new string.
 */
#include "profile/ui_constant.h"

#include "engine/data/text_case.h"
#include "profile/text/tr.h"

namespace dusk::UIConstant::GlobalData {
namespace {

// Gives four lines: the problem, how to buy, the word between the two ways, how to earn. No line
// break follows the last.
std::string NotEnough(Key problem, Key buy, Key earn) {
  return Tr(problem) + '\n' + Tr(buy) + '\n' + Tr(Key::Or) + '\n' + Tr(earn);
}

}  // namespace

std::string GetString(Key key) { return Tr(key); }

std::string GetStringNotEnoughCoin() {
  return NotEnough(Key::YouDontEnoughCoinToActive, Key::ClickShopToBuyCoins, Key::ClickFreeToEarnCoins);
}

std::string GetStringNotEnoughGem() {
  return NotEnough(Key::YouDontEnoughGemToActive, Key::ClickShopToBuyGems, Key::ClickFreeToEarnGems);
}

std::string GetStringRewardAchievementSuccess() {
  return Tr(Phrase("notices.exclaim_then"), Tr(Key::Congratulations), Tr(Key::YourMissionIsCompleted));
}

// The phrases nest: the inner result becomes the second part of the outer one.
std::string GetStringRewardedVideo() {
  return Tr(Phrase("notices.exclaim_then"), Tr(Key::Congratulations),
            Tr(Phrase("notices.exclaim"), Tr(Key::YoureRewarded200Coins)));
}

std::string GetStringNotifiKillMorrinFirst() {
  return Tr(Phrase("notices.exclaim"), Tr(Key::FailYouNeedBeatHimAtLevel7First));
}

std::string GetStringRefused(Key reason) { return Tr(Phrase("notices.exclaim"), Tr(reason)); }

// Upper-cases the text before the phrase takes it in, so the phrase's own wording keeps its case.
std::string GetStringComingSoon() { return Tr(Phrase("notices.exclaim"), ToUpper(Tr(Key::ComingSoon))); }

std::string GetStringBuyGoldSuccess() { return Tr(Key::YourPurchaseWasSuccessful); }

}  // namespace dusk::UIConstant::GlobalData
