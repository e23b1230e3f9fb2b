#include "shop/hero_packs/ui_pack_hero.h"

#include "core/settings/data_manager.h"
#include "engine/time/random.h"
#include "profile/variable_system.h"
#include "screens/ui_manager.h"
#include "shop/hero_packs/ui_bought_hero_pack.h"

namespace dusk {

std::vector<Hero> HeroesWithPack() {
  std::vector<Hero> heroes{Hero::Tarok, Hero::Morrin, Hero::Oltar, Hero::Brask};
  std::erase_if(heroes, [](Hero hero) { return !VariableSystem::CheckHeroPackActive(hero); });
  return heroes;
}

void UIPackHero::Init(Hero first) {
  order_ = HeroesWithPack();
  std::erase(order_, first);
  order_.insert(order_.begin(), first);
  Self()->SetActive(true);
  Show(0);
}

void UIPackHero::Step(int by) {
  UIManager::ClickIfInMenu();
  Show(std::clamp(position_ + by, 0, static_cast<int>(order_.size()) - 1));
}

void UIPackHero::Show(int position) {
  position_ = position;
  btnPrevious->SetActive(position > 0);
  btnNext->SetActive(position + 1 < std::ssize(order_));
  for (const auto pack : packs) pack->Close();
  PackOf(order_[position])->Init();
}

void UIPackHero::_CloseClick() {
  UIManager::ClickIfInMenu();
  Close();
}

void UIPackHero::PurchaseSuccessful(Hero bought) {
  const Ref<HeroPack> pack = PackOf(bought);
  // The level that the shop showed before the grant.
  const int firstLevel = DataManager::GetLevelCharacter(static_cast<int>(bought)) + 1;
  pack->PurchaseSuccessful();
  if (pack->levelActive > 0) uiBoughtHeroPack->Init(bought, firstLevel, pack->levelActive);
  Close();
}

void UIPackOnMenu::Init() {
  // Waking anew lets it redraw the heroes that it shows.
  Self()->SetActive(false);
  Self()->SetActive(!HeroesWithPack().empty());
}

void UIPackOnMenu::_Click() {
  UIManager::ClickIfInMenu();
  const std::vector<Hero> heroes = HeroesWithPack();
  // Tarok's sale is withdrawn when the player's coins change, which can leave nothing on offer.
  if (heroes.empty()) return Init();
  uiPackHero->Init(Random::Pick(heroes));
}

}  // namespace dusk
