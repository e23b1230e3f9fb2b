/*
 * Settles the week, grants at most one gift and redraws each time the panel is enabled.
 * countGifted is both the number of claimed cells and the index of the next, and the stored day
 * tells whether another gift is due.
 */
#include "rewards/daily/reward_system.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/data/text_case.h"
#include "engine/platform/clock.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/text/tr.h"
#include "profile/ui_constant.h"
#include "rewards/daily/item_gift.h"

namespace dusk {
namespace {

constexpr std::array kDayNames{Key::Day1, Key::Day2, Key::Day3, Key::Day4, Key::Day5, Key::Day6, Key::Day7};

bool IsAnotherDay() {
  return Prefs::HasKey(RewardSystem::key_start_day) &&
         Prefs::GetInt(RewardSystem::key_start_day) != Clock::Now().DayOfYear();
}

}  // namespace

std::string RewardSystem::GetStringDay(int day) {
  return day >= 1 && day <= kDays ? ToUpper(Tr(kDayNames[day - 1])) : "";
}

void RewardSystem::SettleWeek() {
  if (!IsAnotherDay()) return;
  Prefs::SetInt(UIConstant::GlobalData::gifted_Day, 0);
  // A full week stays on show for the rest of its last day and starts over only on another day.
  if (countGifted < kDays) return;
  countGifted = 0;
  nextWeek = 1;
}

void RewardSystem::CheckDaily() {
  const DateTime now = Clock::Now();
  if (!Prefs::HasKey(key_start_day)) {
    Prefs::SetInt(key_start_day, now.DayOfYear());
    Prefs::SetInt(key_start_year, now.Year());
  }
  // Has to precede the lookup below: a count still at 7 would be past the last of seven cells, and
  // at() would throw.
  SettleWeek();
  if (countGifted == 0 || IsAnotherDay()) {
    const auto cell = lstButton.at(countGifted);
    ++countGifted;
    Prefs::SetInt(key_start_day, now.DayOfYear());
    cell->ClaimOn();
  }
  Draw();
}

void RewardSystem::Draw() {
  for (const auto& cell : lstButton) {
    if (cell->id < countGifted) {
      cell->Gifted();
    } else {
      cell->ShowWaiting(cell->id == countGifted);
    }
  }
  // After three gifts this is 3, shown as DAY 4; after seven it wraps to 0, shown as DAY 1.
  const int next = countGifted % kDays;
  txt_NextDay->text = GetStringDay(next + 1);
  img_NextGift->sprite = lst_SprGiftNext.at(next);
  // The badge already shows after the seventh gift, one week before the amounts themselves double.
  objX2->SetActive(IsDoubled() || countGifted == kDays);
  if (objX2->IsActive()) txt_X2->Self()->Get<Animator>()->Play(kBadgeBeat);
}

}  // namespace dusk
