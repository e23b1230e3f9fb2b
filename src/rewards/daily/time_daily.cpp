/*
 * Compares the day kept from the previous start with today and takes one of three ways. The same
 * day marks match tasks, another day resets the tasks and pays benefits, and with no day kept yet
 * today is merely recorded. BeginDay sums the benefits into members, from which OpenGiftDaily pays
 * them.
 */
#include "rewards/daily/time_daily.h"

#include <array>

#include "engine/platform/clock.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "rewards/missions/form_daily_reward.h"
#include "rewards/popups/popup_gift.h"
#include "rewards/reward_item.h"
#include "rewards/vip/form_vip.h"

namespace dusk {
namespace {

constexpr char kDayKey[] = "DAY";

struct Milestone {
  Stored<int> ConfigManager::*counter;
  int count;
  int task;
};

constexpr std::array kMilestones{
    Milestone{&ConfigManager::CountMatch, 5, DailyrewardFactory::kPlay5},
    Milestone{&ConfigManager::CountMatch, 10, DailyrewardFactory::kPlay10},
    Milestone{&ConfigManager::CountMatch, 20, DailyrewardFactory::kPlay20},
    Milestone{&ConfigManager::CountMatchWin, 1, DailyrewardFactory::kWin1},
    Milestone{&ConfigManager::CountMatchWin, 5, DailyrewardFactory::kWin5},
    Milestone{&ConfigManager::CountMatchWin, 10, DailyrewardFactory::kWin10},
};

}  // namespace

void TimeDaily::Start() {
  const int today = Clock::TrustedNow().DayOfYear();
  const int lastDay = Prefs::GetInt(kDayKey);
  if (lastDay == today) {
    ContinueDay();
  } else if (lastDay != 0) {
    BeginDay();
  }
  // Without this, the next start on the same day would reset the tasks and pay the benefits again.
  Prefs::SetInt(kDayKey, today);
}

void TimeDaily::ContinueDay() {
  ConfigManager& profile = *ConfigManager::instance;
  profile.FreeRemovedown.Load();
  for (const auto& [counter, count, task] : kMilestones) {
    // Equality holds only on the mark itself: a CountMatch of 5 marks kPlay5, while 6 marks no
    // match task.
    if (profile.*counter == count) DailyrewardFactory::SaveReveal(task, dailyData->lst());
  }
}

void TimeDaily::BeginDay() {
  ConfigManager& profile = *ConfigManager::instance;
  formDaily->ResetDaily();
  profile.FreeRemovedown = 0;
  // Comes after the resets, which players without VIP need too.
  if (profile.Vip < 1) return;

  // A rank includes the ranks below it: Vip 3 adds up pages 0, 1 and 2. Fewer loaded pages than
  // that make at() throw.
  for (int page = 0; page < profile.Vip; ++page) {
    for (const VipBenefit& benefit : formVip->lst_VipClass.at(page).lstBenefits) {
      switch (benefit.typeBenefit) {
        case VipBenefit::kCoins: goldadd += benefit.valueGift; break;
        case VipBenefit::kBeans: beansadd += benefit.valueGift; break;
        case VipBenefit::kGems: gemsadd += benefit.valueGift; break;
        // Adds one for each such entry, whatever its valueGift; the reset above keeps the previous
        // day's from piling up.
        case VipBenefit::kFreeUndo: ++profile.FreeRemovedown; break;
        default: break;
      }
    }
  }
  OpenGiftDaily();
}

void TimeDaily::OpenGiftDaily() {
  // The order has to match the labels in lstTextGift, which are filled by the same index. The sums
  // are not cleared after payment, so a further call would pay them again.
  const std::array<RewardItem, 3> gifts{
      {{RewardType::Gold, goldadd}, {RewardType::Bean, beansadd}, {RewardType::Gem, gemsadd}}};
  for (size_t i = 0; i < gifts.size(); ++i) {
    gifts[i].Pay();
    popupGift->lstTextGift[i]->text = GainText(gifts[i].Number);
  }
  popupGift->isGiftDaily = true;
  popupGift->Open();
}

}  // namespace dusk
