// What a rewarded video pays: the ids that `KS_Interface::ShowVideoAd` takes.
#pragma once

namespace dusk::reward {

constexpr int kFreeCoins = 0;
constexpr int kWheelSpin = 1;
constexpr int kRevive = 2;
constexpr int kUndoLevelDrop = 3;
constexpr int kMana = 4;
constexpr int kShopCoins = 5;
constexpr int kWinBonus = 6;
constexpr int kBean = 7;
constexpr int kCoinDialog = 8;
constexpr int kShopGem = 9;
constexpr int kFreeGem = 10;
constexpr int kBooster = 11;
constexpr int kDoubleReward = 12;
constexpr int kGiftPanel = 13;

}  // namespace dusk::reward
