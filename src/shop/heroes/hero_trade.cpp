/*
 * Records a hero's purchase and writes levels and power as text. It takes no payment and checks
 * for none: callers pay first, then call OwnBoughtHero.
 */
#include "shop/heroes/hero_trade.h"

#include "core/settings/data_manager.h"
#include "core/util/format.h"
#include "engine/anim/tween_animation.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "profile/variable_system.h"

namespace dusk {

// Meant for Oltar and Brask alone, since each type other than Oltar is handled as Brask.
void OwnBoughtHero(const HeroPrice& paid) {
  ConfigManager& profile = *ConfigManager::instance;
  const bool isOltar = paid.Type == Hero::Oltar;
  DataManager::SetUnlockTrans(static_cast<int>(paid.Type), 1);
  profile.GetDataChar();
  (isOltar ? VariableSystem::OltarPackActive : VariableSystem::BraskPackActive) = false;
  profile.SpendLogManager(paid.PaymentType == PaymentType::Gold, paid.Price, isOltar ? "UnlockOltar" : "UnlockBrask",
                          0);
}

std::string LevelText(int number) { return Tr(Key::Level) + ": " + std::to_string(number); }

std::string PowerText(int price) {
  // Widened before the multiplication, so that a high price cannot overflow an int.
  return Utils::ConvertToMoneyString(std::int64_t{price} * ConfigManager::kPowerPerCoin);
}

void StampLevel(Hero hero, int level, Ref<Text> levelLabel, Ref<Text> powerLabel, float lagSeconds) {
  levelLabel->text = Tr(Key::Level) + " " + std::to_string(level);
  levelLabel->Self()->Get<TweenAnimation>()->Restart();
  // Power is looked up by stored level: a label for level 3 asks for 2.
  powerLabel->text = ConfigManager::instance->GetHeroPower(hero, level - 1);
  powerLabel->After(lagSeconds, [powerLabel] { powerLabel->Self()->Get<TweenAnimation>()->Restart(); });
}

}  // namespace dusk
