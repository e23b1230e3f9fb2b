/*
 * Builds a VIP page from the resource, the lifetime counters and the store. `VIP::Load` has the
 * lists built first, then works out from the missions whether the page can be claimed. Loading
 * also writes: a mission found done gets a lasting mark. `MissionVIP::instance` and the profile
 * must exist by then, and titles are fixed until the page is loaded again.
 */
#include "rewards/vip/vip_page.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/util/format.h"
#include "engine/data/json.h"
#include "engine/store/prefs.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "rewards/missions/mission_entry.h"
#include "rewards/vip/mission_vip.h"

namespace dusk {
namespace {

struct Goal {
  int count = 0;
  std::string text;
};

// Pairs the counter that a mission reads with its title. The type arrives as a number from the
// resource, so the order of the enum is part of the data format. An unknown type gives a count of
// 0 and no title.
Goal GoalOf(int type, int target) {
  const MissionVIP& counters = *MissionVIP::instance;
  const std::string amount = Utils::ConvertToMoneyString(target);
  switch (type) {
    case VipMission::kVideos: return {counters.TimeWatchVideo, Tr(Phrase("rewards.vip_videos"), amount)};
    case VipMission::kCoinsEarned: return {counters.CoinEarn, Tr(Phrase("rewards.vip_coins_earned"), amount)};
    case VipMission::kWins: return {counters.MatchWin, Tr(Phrase("rewards.vip_wins"), amount)};
    case VipMission::kTarokLevel:
      // The counter starts from 0 and the target from 1, so a stored 4 counts as level 5. The
      // addition saturates instead of overflowing.
      return {SaturatingAdd(counters.OpenASCTarok, 1),
              Tr(Phrase("rewards.vip_hero_level"), target, ConfigManager::instance->GetHeroName(Hero::Tarok))};
    case VipMission::kDollarsSpent: return {counters.SpentDollar, Tr(Phrase("rewards.vip_spent"), amount)};
    case VipMission::kVipLevel: return {counters.VipCurrent(), Tr(Phrase("rewards.vip_level"), target)};
    default: return {};
  }
}

std::string BenefitTitle(int type, int amount, int page) {
  const std::string money = Utils::ConvertToMoneyString(amount);
  switch (type) {
    case VipBenefit::kCoins: return Tr(Phrase("rewards.vip_daily_coins"), money);
    case VipBenefit::kBeans: return Tr(Phrase("rewards.vip_daily_beans"), money);
    case VipBenefit::kGems: return Tr(Phrase("rewards.vip_daily_gems"), money);
    case VipBenefit::kFreeUndo: return Tr(Phrase("rewards.vip_free_undo"), amount);
    // Names the page, not the amount: page 3 holds the benefits of level 4, so the earlier ones
    // reach up to level 3.
    case VipBenefit::kEarlierBenefits: return Tr(Phrase("rewards.vip_earlier"), page);
    case VipBenefit::kHealth: return Tr(Phrase("rewards.vip_health"), amount);
    default: return {};
  }
}

template <class Entry>
std::vector<Entry> BuildList(Entry (*create)(int, int, const Json&), const char* member, int idVip, const Json& file) {
  std::vector<Entry> list;
  for (int i = 0; i < file["vip"][idVip][member].Count(); ++i) list.push_back(create(idVip, i, file));
  return list;
}

}  // namespace

VIP VIP::Load(int idVip, const Json& file) {
  // The resource's `isClaimed` counts only until a claim has been stored under the key.
  VIP page{.isClaim = Prefs::GetInt(ClaimKey(idVip), NumberIn(file["vip"][idVip], "isClaimed")),
           .lstMissions = BuildList(TypeMission::CreateMission, "mission", idVip, file),
           .lstBenefits = BuildList(TypeBenefit::CreateBenefit, "benefit", idVip, file),
           .lstRewards = BuildList(TypeReward::CreateReward, "reward", idVip, file)};
  // Needs the missions in place, as `PercentDone` counts them.
  page.isRevealed = page.PercentDone() == 100 && page.isClaim != 1;
  return page;
}

int VIP::PercentDone() const {
  // Avoids a division by zero, and means that a page without missions can never be claimed.
  if (lstMissions.empty()) return 0;
  // Multiplied before the integer division: 2 of 3 gives 200 / 3 = 66. Only a full set reaches the
  // 100 that `Load` asks for.
  return static_cast<int>(100 * std::ranges::count(lstMissions, 1, &VipMission::isSuccess) / std::ssize(lstMissions));
}

VipMission TypeMission::CreateMission(int idVip, int idMission, const Json& file) {
  const Json record = file["vip"][idVip]["mission"][idMission];
  const int type = NumberIn(record, "typemission");
  const int target = NumberIn(record, "valuemax");
  auto [count, title] = GoalOf(type, target);
  // Pages above the player's level show the bare goal, though their missions are judged all the
  // same. On the others the count stops at the target: 130 of 100 reads as 100 of 100.
  if (!title.empty() && ConfigManager::instance->Vip >= idVip) {
    title = Tr(Phrase("rewards.vip_progress"), title, Utils::ConvertToMoneyString(std::min(count, target)),
               Utils::ConvertToMoneyString(target));
  }

  // The key holds the mission's position, so reordering missions in the resource would hand stored
  // marks to different ones.
  const std::string successKey = fmt::format("mission_success_{}_{}", idVip, idMission);
  // The mark is set here and not cleared when the count falls short, so the result is read from
  // the store, not from the count.
  if (count >= target) Prefs::SetInt(successKey, 1);
  return {type, target, title, Prefs::GetInt(successKey) != 0};
}

VipBenefit TypeBenefit::CreateBenefit(int idVip, int idBenefit, const Json& file) {
  const Json record = file["vip"][idVip]["benefit"][idBenefit];
  const int type = NumberIn(record, "typebenifit");
  const int amount = NumberIn(record, "valuegift");
  return {type, amount, BenefitTitle(type, amount, idVip)};
}

VipReward TypeReward::CreateReward(int idVip, int idReward, const Json& file) {
  const Json record = file["vip"][idVip]["reward"][idReward];
  return {NumberIn(record, "typereward"), NumberIn(record, "valuegift")};
}

}  // namespace dusk
