// What the capsule screen pays for each kind of reward that a capsule draws.
#include <algorithm>

#include "core/random/random_by_weight.h"
#include "engine/time/random.h"
#include "match/tutorial/lessons.h"
#include "profile/config_manager.h"
#include "rewards/popups/form_gift_reward.h"
#include "rewards/popups/form_gift_teammate.h"
#include "rewards/reward_item.h"
#include "shop/capsules/form_capsules.h"
#include "shop/purchase.h"

namespace dusk {
namespace {

using CapsuleReward::kCoins;
using CapsuleReward::kGems;

struct Prize {
  RewardType type;
  int idGift;
  IntRange normal, rare;
};

// By kind of reward.
constexpr std::array kPrizes{
    Prize{RewardType::Gold, FormGiftReward::kCoins, {500, 1199}, {1000, 3999}},
    Prize{RewardType::Gem, FormGiftReward::kGems, {2, 3}, {4, 8}},
    Prize{RewardType::BoosterHP, FormGiftReward::kHpBooster, {1, 2}, {3, 8}},
    Prize{RewardType::BoosterDMG, FormGiftReward::kDmgBooster, {1, 2}, {3, 8}},
    Prize{RewardType::Bean, FormGiftReward::kBeans, {1, 3}, {3, 5}},
};

// What a teammate who is already recruited pays instead.
struct Payout {
  int kind;
  int single, batch;
};

constexpr std::array kPayouts{
    Payout{kCoins, 1000, 1000}, Payout{kCoins, 1500, 3000}, Payout{kCoins, 2000, 4000},
    Payout{kCoins, 2500, 5000}, Payout{kGems, 4, 8},        Payout{kGems, 8, 16},
};

void Add(int kind, int amount) { RewardItem{kPrizes[kind].type, amount}.PayAndReport("Capsule"); }

// The lesson points at the Back button then, which a popup would cover.
bool IsLessonWaiting() { return CapsuleLesson::step == CapsuleLesson::kLeaveCapsules; }

}  // namespace

void FormCapsules::OnrewardCallBack(int idReward) {
  rewardsOwed_ = std::max(rewardsOwed_ - 1, 0);
  if (idReward == CapsuleReward::kTeammate) {
    GrantTeammate();
  } else {
    const Prize& prize = kPrizes.at(idReward);
    const IntRange range = OfferOf(idCapsuleCurrent).type == BoxType::Normal ? prize.normal : prize.rare;
    const int amount = Random::Between(range.min, range.max);
    Add(idReward, amount);
    if (IsBatch()) {
      lst_RewardTenCapsules.push_back(idReward);
      lst_ValueReward.push_back(amount);
    } else if (!IsLessonWaiting()) {
      ShowReward(prize.idGift, amount);
    }
  }
  CheckFreeOpen();
}

void FormCapsules::GrantTeammate() {
  int teammate = rdScript->RandomSixElement(30, 30, 15, 15, 5, 5);
  if (CapsuleLesson::step == CapsuleLesson::kCapsuleOpening) {
    CapsuleLesson::step = CapsuleLesson::kLeaveCapsules;
    teammate = 0;
  }
  if (Stored<int>& isRecruited = ConfigManager::instance->OpenKi(teammate); isRecruited <= 0) {
    isRecruited = 1;
    return popupGiftTeammate->Init(teammate);
  }
  const Payout& payout = kPayouts[teammate];
  const int amount = IsBatch() ? payout.batch : payout.single;
  Add(payout.kind, amount);
  if (IsBatch() || teammate > 0 || !IsLessonWaiting()) ShowReward(kPrizes[payout.kind].idGift, amount);
}

}  // namespace dusk
