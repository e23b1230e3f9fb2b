/*
 * Runs the revive offer against a countdown that `Open` starts and `StopCount` ends. Paying gems
 * revives the hero, while declining or letting the count run out goes to `GameManager::EndGame`. A
 * player short of gems is sent to the shop, with `pauseRun` holding the count meanwhile.
 */
#include "match/result/form_save_me.h"

#include "core/sound/sound_banks.h"
#include "core/util/format.h"
#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/result/log_place.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "screens/form_tab.h"
#include "services/ks_interface.h"
#include "shop/currency/form_coins.h"

namespace dusk {

void FormSaveMe::Open() {
  FormBase::Open();
  if (!gameManager) gameManager = GameManager::instance;
  if (!configManager) configManager = ConfigManager::instance;

  // Raised before `OffersVideo` reads it, so the first offer sees 1 and has the video whatever the
  // remote setting says.
  ++countSave;
  objWatchAdsOn->SetActive(OffersVideo());
  ShowGems();
  // The price grows with each opening: from 0 and with a step of 5, the offers cost 5, 10, 15.
  goldReborn += KS_Interface::Current->indexIncReborn;
  txt_costCoins->text = "-" + Utils::ConvertToMoneyString(Price());

  // A count still running from an earlier offer would lower the same `count` alongside the new
  // one.
  StopCount();
  pauseRun = false;
  counting_ = StartRoutine(Count());
}

void FormSaveMe::ShowGems() {
  txt_GemYouHave->text = Tr(Key::YouHave) + " " + Utils::ConvertToMoneyString(configManager->Gem.Get());
}

// The step comes from a server, and a price below zero would pay the player.
int FormSaveMe::Price() const { return std::max(ToInt<int>(goldReborn), 0); }

bool FormSaveMe::OffersVideo() const { return countSave == 1 || KS_Interface::Current->isShowVideoSaveMe != 0; }

Routine FormSaveMe::Count() {
  for (count = kCountSeconds; count > 0;) {
    // The number drops before it is drawn, so the player sees 9 first, and 0 stays up for a second
    // before the match ends.
    txt_Count->text = std::to_string(--count);
    gameManager->soundUI->PlayListSoundUi(SoundUI::kCountTick);
    co_await Seconds(1);
    // Also at zero: a player who went to the shop in the last second comes back to the offer.
    while (pauseRun) co_await NextFrame();
  }
  gameManager->EndGame();
}

void FormSaveMe::CloseButton() {
  if (CanDecline()) gameManager->EndGame();
}

void FormSaveMe::BtnWatchVideo() {
  if (!OffersVideo()) return;
  gameManager->PlayClick();
  KS_Interface::Current->ShowVideoAd(reward::kRevive);
}

void FormSaveMe::BtnBuyReborn() {
  // Once the count has ended or been stopped a press buys nothing, so a second press cannot pay
  // again.
  if (!counting_.IsRunning()) return;
  gameManager->PlayClick();
  const int price = Price();
  if (configManager->Gem < price) return SendToShop();

  configManager->Gem -= price;
  if (const auto place = LogPlace("SaveMe", configManager->IndexHero)) {
    configManager->SpendLogManager(false, price, *place, configManager->LevelSelected);
  }
  KS_Interface::Current->LogEventCustom("buyReborn_Usesgem");
  StopCount();
  gameManager->UpdateGem();
  gameManager->UpdateGold();
  gameManager->RebornHero();
}

void FormSaveMe::SendToShop() {
  if (!txt_NotEnoughCoins->IsActive()) {
    txt_NotEnoughCoins->SetActive(true);
    txt_NotEnoughCoins->Get<Animator>()->Play(kNotEnoughState);
  }
  pauseRun = true;
  gameManager->formShops->indexOpenTab = FormTab::kGemsTab;
  gameManager->formShops->Open();
}

}  // namespace dusk
