/*
 * Turns a button's place into a name and leaves it in the profile, where a video's grant reads
 * WhereAdsVideo when it logs the ad.
 */
#include "services/button_context.h"

#include <array>

#include "profile/config_manager.h"
#include "services/store/ks_iap.h"

namespace dusk {

void SetVideoAdsInforLogManager::_Click() {
  // The names follow the order of WhereVideoAds, whose value is the index.
  constexpr std::array kPlaces{"UIWatchVideo", "GiftEndGame", "ShopFree", "SaveMe", "LuckyWheel"};
  ConfigManager::instance->WhereAdsVideo = kPlaces.at(static_cast<std::size_t>(Where));
}

void SetIAPInforLogManager::_Click() {
  constexpr std::array kPlaces{"ShopMenu", "PackMenu", "ShopInGame", "PackInGame"};
  KS_IAP::LocalizedPrice();
  price = KS_IAP::Localized(IdProduct);

  ConfigManager& profile = *ConfigManager::instance;
  profile.NameIAP = IdProduct;
  profile.PriceIAP = price;
  profile.WhereIAP = kPlaces.at(static_cast<std::size_t>(Where));
}

}  // namespace dusk
