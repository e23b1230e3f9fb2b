/*
 * Draws the achievements into the page's rows and pays the one that is claimed. A claim is
 * checked, saved, passed to KS_Interface, shown on its row and then paid by the base page. An
 * achievement's position in the list serves as its row, its place when saving and the id it is
 * unlocked by.
 */
#include "rewards/missions/form_achievement.h"

#include "core/util/format.h"
#include "engine/ui/text.h"
#include "rewards/missions/mission_row.h"
#include "services/ks_interface.h"

namespace dusk {
namespace {

// Larger rewards are coins.
constexpr int kMostGems = 50;

// GoldReward holds the amount in either currency: 50 is still gems, 51 is coins. On the page of
// daily tasks 50 is already coins.
bool PaysCoins(const Achievement& achievement) { return achievement.GoldReward > kMostGems; }

}  // namespace

void FormAchievement::Open() {
  RenderItemAll(AchievementData::instance->lst());
  MissionPage::Open();
}

void FormAchievement::RenderItemAll(const std::vector<Achievement>& achievements) {
  for (int i = 0; i < std::ssize(achievements); ++i) {
    const Achievement& achievement = achievements[i];
    RowAt(i)->Show(achievement.StrInfor, MissionRow::StateOf(achievement.IsRevaled, achievement.IsClaimed));
    RowAt(i)->ShowReward(PaysCoins(achievement), Utils::ConvertToMoneyString(achievement.GoldReward));
  }
}

void FormAchievement::RewardAchievement(int position) {
  const auto achievements = AchievementData::instance->lst();
  const Achievement& achievement = achievements.at(position);
  if (!achievement.IsPending()) return;
  // Saved before it is paid, because PayClaim ends by working out the badges anew.
  AchievementFactory::SaveClaim(position, achievements);
  KS_Interface::Current->unlock_achievement(std::to_string(position));
  RowAt(position)->Show(achievement.StrInfor, MissionRow::State::Claimed);
  PayClaim(achievement.GoldReward, PaysCoins(achievement));
}

void FormAchievement::ChangeColorText(Ref<Text> label, Color color) { label->color = color; }

}  // namespace dusk
