#include "shop/heroes/hero_trade.h"

#include "core/settings/data_manager.h"
#include "core/util/format.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "profile/ui_constant.h"
#include "profile/variable_system.h"
#include "screens/guides/form_guide.h"
#include "screens/ui_manager.h"

namespace dusk {

bool PayOrGuide(PaymentType currency, int price) {
  using namespace UIConstant::GlobalData;
  ConfigManager& profile = *ConfigManager::instance;
  const bool isGold = currency == PaymentType::Gold;
  if ((isGold ? profile.Gold : profile.Gem) < price) {
    UIManager::instance->formGuide->Init(currency, isGold ? GetStringNotEnoughCoin() : GetStringNotEnoughGem());
    return false;
  }
  isGold ? profile.SpendGold(price) : profile.SpendGem(price);
  return true;
}

void OwnBoughtHero(const HeroPrice& paid) {
  ConfigManager& profile = *ConfigManager::instance;
  const bool isOltar = paid.Type == Hero::Oltar;
  DataManager::SetUnlockTrans(static_cast<int>(paid.Type), 1);
  profile.GetDataChar();
  (isOltar ? VariableSystem::OltarPackActive : VariableSystem::BraskPackActive) = false;
  profile.SpendLogManager(paid.PaymentType == PaymentType::Gold, paid.Price, isOltar ? "UnlockOltar" : "UnlockBrask", 0);
}

std::string LevelText(int number) { return Tr(Key::Level) + ": " + std::to_string(number); }

std::string PowerText(int price) {
  return Utils::ConvertToMoneyString(std::int64_t{price} * ConfigManager::kPowerPerCoin);
}

}  // namespace dusk
