/*
 * Rolls a bonus from the payout on opening and keeps it in `coin` until the video is reported as
 * watched. The buttons stay hidden until the entrance ends. `WatchAdsSuccessful` pays the coins,
 * raises the result screen's total and hides the popup, and `isPaid` stops a second payment.
 */
#include "match/result/popup_watch_ads.h"

#include <cmath>

#include "core/util/format.h"
#include "engine/anim/tween_animation.h"
#include "engine/time/random.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/result/form_end_game.h"
#include "profile/config_manager.h"
#include "rewards/popups/popup_reward.h"
#include "rewards/vip/mission_vip.h"
#include "services/ks_interface.h"

namespace dusk {

void PopupWatchAds::Open(int payout) {
  // In the default rounding mode a half goes to the even number: 25 percent of 1250 is 312.5,
  // which gives 312.
  coin = ToInt<int>(std::abs(std::nearbyint(Random::Range(minPercent, maxPercent) * static_cast<float>(payout) / 100)));
  ShowButtons(false);
  Self()->SetActive(true);
  if (BG) BG->Restart();
}

void PopupWatchAds::ShowButtons(bool shown) {
  for (const Ref<Object> button : {objTextNoThanks, objButtonWatchAds, objButtonClose}) {
    if (button) button->SetActive(shown);
  }
}

void PopupWatchAds::_WatchAdsClick() {
  GameManager::instance->PlayClick();
  KS_Interface::Current->ShowVideoAd(reward::kWinBonus);
}

bool PopupWatchAds::WatchAdsSuccessful() {
  if (isPaid) return false;
  if (coin > 0) {
    GameManager::instance->AddCoin(coin);
    ConfigManager::instance->AddLogManager(true, coin, "WatchVideoWin", 0);
    MissionVIP::instance->CoinEarn += coin;  // It is in the result screen's total.
  }
  FormEndGame& result = *GameManager::instance->formEndGame;
  result.goldAll += coin;
  result.txt_GoldTotal->text = Utils::ConvertToMoneyString(result.goldAll);
  if (popupReward) popupReward->Open(coin);
  // Set for a bonus of zero as well, so that offer is used up too.
  isPaid = true;
  Self()->SetActive(false);
  return true;
}

}  // namespace dusk
