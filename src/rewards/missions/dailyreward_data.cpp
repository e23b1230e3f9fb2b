/*
 * Builds the daily tasks from their resource and measures them against the profile's counters. A
 * task's position selects its text and must agree with the factory's Position, while its Type
 * separately selects the counter. A holder becomes `instance` through Load, which Start calls.
 */
#include "rewards/missions/dailyreward_data.h"

#include <array>

#include "engine/data/resources.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"

namespace dusk {
namespace {

constexpr std::array kTexts{
    Key::FirstMatchWin,
    Key::Play5Match,
    Key::Play10Match,
    Key::Win5Match,
    Key::Win10Match,
    Key::Play20Match,
    Key::SpinWheelForFree1Time,
    Key::WatchVideoToSpinWheel1Time,
    Key::WatchVideoToSpinWheel3Time,
};

std::string GetStrInfor(int position) {
  if (position >= std::ssize(kTexts)) return {};
  const std::string text = Tr(kTexts[position]);
  return position == DailyrewardFactory::kWin1 ? Tr(Phrase("notices.exclaim"), text) : text;
}

}  // namespace

int DailyReward::Progress() const {
  const ConfigManager& profile = *ConfigManager::instance;
  // The order must follow the Counter enum, since Type is used as the index; the profile must
  // exist by now.
  const std::array<int, 4> counters{profile.CountMatch, profile.CountMatchWin, profile.SpinWheelFree,
                                    profile.SpinWheelVideo};
  // A Type without a counter shows no progress instead of reading past the array.
  if (Type < 0 || Type >= std::ssize(counters)) return 0;
  // For a target of 5, a count of 3 gives 3 and a count of 8 gives 5; nothing falls below 0.
  return std::max(0, std::min(counters[Type], ValueMax));
}

std::vector<DailyReward> DailyrewardFactory::LoadDailyRewardsData(const Json& resource) {
  std::vector<DailyReward> list;
  for (const Json& record : resource["dailyreward"].Elements()) {
    // Taken before the record is added, so the first one gets 0.
    const int position = static_cast<int>(list.size());
    const int id = NumberIn(record, "id");
    list.push_back({.Id = id,
                    .IsReveal = {"dailyreward_IsReveal", position, id, NumberIn(record, "isRevealed")},
                    .IsClaim = {"dailyreward_IsClaim", position, id, NumberIn(record, "isClaimed")},
                    .StrInfor = GetStrInfor(position),
                    .GiftReward = NumberIn(record, "giftreward"),
                    .ValueMax = NumberIn(record, "value"),
                    .Type = NumberIn(record, "type")});
  }
  return list;
}

// Hands out a copy, which a later reload leaves untouched.
std::vector<DailyReward> DailyrewardData::lst() {
  ReloadData();
  return lstData_;
}

void DailyrewardData::ReloadData() {
  lstData_ = DailyrewardFactory::LoadDailyRewardsData(Resources::LoadJson("dailyreward"));
}

void DailyrewardData::Load() {
  ReloadData();
  // Set after the reload, so whoever goes through `instance` finds a filled list. The latest
  // holder to load replaces the one before.
  instance = this;
}

}  // namespace dusk
