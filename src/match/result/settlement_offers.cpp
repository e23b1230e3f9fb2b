// What a settlement may open over the result screen: packs, the sale, the rating prompt, a promotion and a lesson.
#include <array>

#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "match/game_manager.h"
#include "match/result/form_download.h"
#include "match/result/form_end_game.h"
#include "match/result/form_rate.h"
#include "match/tutorial/form_tut.h"
#include "profile/config_manager.h"
#include "profile/hero_pack_grant.h"
#include "profile/variable_system.h"
#include "services/ks_interface.h"
#include "services/service_settings.h"
#include "shop/hero_packs/form_buy_sales.h"
#include "shop/hero_packs/form_pack_morrin.h"
#include "shop/packs/form_pack_iap.h"

namespace dusk {
namespace {

constexpr int kMatchesPerPromotion = 3;
constexpr int kMatchesPerRatingPrompt = 10;
constexpr int kFirstLevelOfRatingPrompt = 4;

// The sale tempts a player who has from three to five tenths of the price.
constexpr IntRange kSaleLevels{2, 18};
constexpr IntRange kSaleTenthsOfPrice{3, 5};

}  // namespace

// Only a web page of the promoted game is opened, so without one its popup would lead nowhere.
void GameManager::PromoteOtherGame() {
  const KS_Interface& services = *KS_Interface::Current;
  if (configManager->CountMatch % kMatchesPerPromotion != 0 || services.PushEnable != 1) return;
  if (!IsWebAddress(services.linkAppPush)) return;
  if (Prefs::GetString(KS_Interface::kDownloadedKey).find(services.packageName) == std::string::npos) {
    formDownload->Open();
  }
}

void GameManager::OfferMoneyPacks(int furthest) {
  ConfigManager& profile = *configManager;
  const RemoteValues& remote = *KS_Interface::Current;
  const std::array levels{remote.passLevelShowPack1, remote.passLevelShowPack2, remote.passLevelShowPack3};
  const std::array losses{remote.countMatchLosetoShowPack1, remote.countMatchLosetoShowPack2,
                          remote.countMatchLosetoShowPack3};
  const auto offer = [&](int pack) {
    formPackIAP->idPack = pack;
    formPackIAP->Open();
    profile.CountMatchLoseShowPack(pack) = 0;
  };

  for (int pack = 0; pack < kOfferedPackCount; ++pack) {
    if (furthest < levels[pack] || profile.BoughtPack(pack) == 1 || profile.OpenedPack(pack) == 1) continue;
    profile.OpenedPack(pack) = 1;
    offer(pack);
  }
  for (int pack = 0; pack < kOfferedPackCount; ++pack) {
    if (profile.BoughtPack(pack) != 1 && profile.CountMatchLoseShowPack(pack).Get() >= losses[pack]) offer(pack);
  }
}

void GameManager::AskForRating(int furthest) {
  if (configManager->CountMatch % kMatchesPerRatingPrompt != 0 || FormRate::HasRated()) return;
  if (std::max(furthest, configManager->LevelSelected.Get()) >= kFirstLevelOfRatingPrompt) formRate->Open();
}

void GameManager::CheckSaleTransforms() {
  const ConfigManager& profile = *configManager;
  const int level = profile.LvChar;
  if (profile.IndexHero != static_cast<int>(Hero::Tarok) || kSaleLevels.Clamp(level) != level) return;

  const int state = Prefs::GetInt(VariableSystem::TarokSaleKey(level + 1));
  if (state == FormBuySales::kRunning) return formEndGame->ShowSale();

  const int price = profile.lstCostTarok.at(level + 1);
  const IntRange tempted{price * kSaleTenthsOfPrice.min / 10, price * kSaleTenthsOfPrice.max / 10};
  if (state != FormBuySales::kNotStarted || tempted.Clamp(profile.Gold) != profile.Gold) return;
  // Opening the sale starts its timer. The button lets a player who has left for more coins come back to it.
  formEndGame->OnClickBuyHereosSale();
  formEndGame->ShowSale();
}

void GameManager::OfferMorrinPack() {
  Stored<int> offered{MorrinOffer::kKey};
  if (configManager->IndexHero != static_cast<int>(Hero::Morrin) || configManager->LvChar > 1) return;
  if (offered != MorrinOffer::kNotMade) return;
  offered = MorrinOffer::kMade;
  CloseOffers();
  formPackMorrin->Open();
}

void GameManager::StartCapsuleLesson(int furthest) {
  if (furthest < CapsuleLesson::kLevel || CapsuleLesson::step != CapsuleLesson::kNotStarted) return;
  if (CapsuleLesson::seenCapsules == 1) return;
  CapsuleLesson::step = CapsuleLesson::kOpenCapsules;
  CloseOffers();
  formTuts->idTut = FormTut::kToHome;
  formTuts->Open();
}

void GameManager::CloseOffers() {
  CloseIfOpen(formRate);
  CloseIfOpen(formDownload);
  CloseIfOpen(formPackIAP);
}

}  // namespace dusk
