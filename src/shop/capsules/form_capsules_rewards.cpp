// What the capsule screen pays for each kind of reward that a capsule draws.
#include <algorithm>

#include "core/random/random_by_weight.h"
#include "engine/time/random.h"
#include "match/tutorial/lessons.h"
#include "profile/config_manager.h"
#include "rewards/popups/form_gift_teammate.h"
#include "rewards/reward_item.h"
#include "services/ks_interface.h"
#include "shop/capsules/capsule.h"
#include "shop/capsules/form_capsules.h"
#include "shop/purchase.h"

namespace dusk {
namespace {

using enum RewardType;

struct Amounts {
  IntRange normal, rare;
};

// By kind of reward.
constexpr std::array<Amounts, CapsuleReward::kTypes.size()> kAmounts{{
    {{500, 1199}, {1000, 3999}},
    {{2, 3}, {4, 8}},
    {{1, 2}, {3, 8}},
    {{1, 2}, {3, 8}},
    {{1, 3}, {3, 5}},
}};

// What a teammate who is already recruited pays instead.
struct Payout {
  RewardType type;
  int single, batch;
};

constexpr std::array kPayouts{
    Payout{Gold, 1000, 1000}, Payout{Gold, 1500, 3000}, Payout{Gold, 2000, 4000},
    Payout{Gold, 2500, 5000}, Payout{Gem, 4, 8},        Payout{Gem, 8, 16},
};

// The lesson points at the Back button then, which a popup would cover.
bool IsLessonWaiting() { return CapsuleLesson::step == CapsuleLesson::kLeaveCapsules; }

}  // namespace

// A single opening grants the draw that opens it. A batch draws each of its rewards afresh: its first draw only moves
// the odds and the counter on.
void FormCapsules::Settle(Capsule& capsule) {
  reveals_.clear();
  capsule.LoadSpending();
  capsule.CountOpening();
  capsule.idReward = capsule.Draw();
  if (CapsuleLesson::step == CapsuleLesson::kCapsuleOpening) capsule.idReward = CapsuleReward::kTeammate;
  KS_Interface::Current->LogEventCustom(IsBatch() ? "OpenCapsule_X10" : "OpenCapsule");
  if (!IsBatch()) return OnrewardCallBack(capsule.idReward);
  for (int draw = 0; draw < kDrawsPerBatch; ++draw) {
    capsule.idReward = capsule.Draw();
    OnrewardCallBack(capsule.idReward);
    capsule.CountOpening();
    capsule.SaveSpending();
  }
}

void FormCapsules::OnrewardCallBack(int idReward) {
  Reveal reveal;
  if (idReward == CapsuleReward::kTeammate) {
    reveal = GrantTeammate();
  } else {
    const Amounts& amounts = kAmounts.at(idReward);
    const IntRange range = OfferOf(idCapsuleCurrent).type == BoxType::Normal ? amounts.normal : amounts.rare;
    const RewardItem prize{CapsuleReward::kTypes.at(idReward), Random::Between(range.min, range.max)};
    prize.PayAndReport("Capsule");
    if (IsBatch()) {
      lst_RewardTenCapsules.push_back(idReward);
      lst_ValueReward.push_back(prize.Number);
    } else if (!IsLessonWaiting()) {
      reveal.gift = prize;
    }
  }
  reveals_.push_back(reveal);
  CheckFreeOpen();
}

FormCapsules::Reveal FormCapsules::GrantTeammate() {
  int teammate = rdScript->RandomSixElement(30, 30, 15, 15, 5, 5);
  if (CapsuleLesson::step == CapsuleLesson::kCapsuleOpening) {
    CapsuleLesson::step = CapsuleLesson::kLeaveCapsules;
    teammate = 0;
  }
  if (Stored<int>& isRecruited = ConfigManager::instance->OpenKi(teammate); isRecruited <= 0) {
    isRecruited = 1;
    return {.teammate = teammate};
  }
  const Payout& payout = kPayouts[teammate];
  const RewardItem prize{payout.type, IsBatch() ? payout.batch : payout.single};
  prize.PayAndReport("Capsule");
  if (IsBatch() || teammate > 0 || !IsLessonWaiting()) return {.gift = prize};
  return {};
}

void FormCapsules::RevealNext() {
  if (reveals_.empty()) return;
  const Reveal reveal = reveals_.front();
  reveals_.pop_front();
  if (reveal.teammate) popupGiftTeammate->Init(*reveal.teammate);
  if (reveal.gift) ShowReward(*reveal.gift);
}

}  // namespace dusk
