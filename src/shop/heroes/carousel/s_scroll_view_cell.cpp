/*
 * Draws one level's cell for the hero that the shop has on show, and places it along the curve by
 * posing a stopped animation.
 */
#include "shop/heroes/carousel/s_scroll_view_cell.h"

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "screens/ui_manager.h"
#include "shop/heroes/form_shop_heroes.h"

namespace dusk {

void SScrollViewCell::UpdateContent(const CellData& data) {
  const ConfigManager& profile = *ConfigManager::instance;
  const int hero = UIManager::instance->formShop->IndexHero();
  message->text = Tr(Key::Level) + " " + data.Message;
  img_Hero->sprite = lstSprHero.at(hero - 1).at(dataIndex);
  // With LvChar at 2 the indices 0 to 2 are open and 3 is locked; a hero not owned has every level
  // locked.
  img_Lock->Self()->SetActive(profile.LvChar < dataIndex || !UIManager::IsHeroOwned(hero));
  image->sprite = lstSpr[context->SelectedIndex == dataIndex ? 0 : 1];
}

void SScrollViewCell::UpdatePosition(float alongTrack) {
  // At speed 0 the animation stays at the moment chosen below instead of playing on.
  animator->speed = 0;
  animator->Play(kScrollState, Clamp01(alongTrack));
}

}  // namespace dusk
