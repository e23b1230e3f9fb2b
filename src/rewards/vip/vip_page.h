// The pages of the VIP ladder and their builders. Page p lists the missions that lead to level p + 1, the rewards paid
// once for claiming it, and the benefits paid on every day from then on. Titles are in the language of the moment.
#pragma once

#include <string>
#include <vector>

namespace dusk {

class Json;

struct VipMission {
  enum Type : int { kVideos, kCoinsEarned, kWins, kTarokLevel, kDollarsSpent, kVipLevel };

  int typeMission = 0;
  int valueMax = 0;
  std::string titleMission;
  int isSuccess = 0;
};

struct VipBenefit {
  enum Type : int { kCoins, kBeans, kFreeUndo, kEarlierBenefits, kGems, kHealth };

  int typeBenefit = 0;
  int valueGift = 0;
  std::string titleBenifit;
};

// Its position decides what it is paid in: gems, then beans, then coins.
struct VipReward {
  int typeReward = 0;
  int valueGift = 0;
};

struct VIP {
  static std::string ClaimKey(int page) { return "vip_claim" + std::to_string(page); }
  // Reads page `idVip` of the resource and judges its missions by the counters as they stand.
  static VIP Load(int idVip, const Json& file);

  // The share of its missions that is done, rounded down.
  int PercentDone() const;
  bool IsPending() const { return isRevealed == 1 && isClaim != 1; }

  int isClaim = 0;
  int isRevealed = 0;  // Every mission is done, and it is not claimed.
  std::vector<VipMission> lstMissions;
  std::vector<VipBenefit> lstBenefits;
  std::vector<VipReward> lstRewards;
};

struct TypeMission {
  // A mission that was once found done is remembered in the store, and stays done.
  static VipMission CreateMission(int idVip, int idMission, const Json& file);
};

struct TypeBenefit {
  static VipBenefit CreateBenefit(int idVip, int idBenefit, const Json& file);
};

struct TypeReward {
  static VipReward CreateReward(int idVip, int idReward, const Json& file);
};

}  // namespace dusk
