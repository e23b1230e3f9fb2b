// The screens that the menu and the battle each have one of, as a grant finds them. Between scenes there are none.
#pragma once

#include "match/game_manager.h"
#include "screens/ui_manager.h"

namespace dusk::loaded {

template <class Screen>
Ref<Screen> Either(Ref<Screen> UIManager::*inMenu, Ref<Screen> GameManager::*inMatch) {
  if (UIManager::instance) return *UIManager::instance.*inMenu;
  return GameManager::instance ? *GameManager::instance.*inMatch : Ref<Screen>();
}

inline Ref<FormCoins> Shop() { return Either(&UIManager::formcoins, &GameManager::formShops); }
inline Ref<FormPackIAP> PackOffer() { return Either(&UIManager::formPackIAP, &GameManager::formPackIAP); }
inline Ref<PopupGiftPack> PackContents() { return Either(&UIManager::popupGiftPack, &GameManager::popupGiftPack); }
inline Ref<FormGiftReward> GiftPopup() { return Either(&UIManager::formGiftReward, &GameManager::formGiftReward); }
inline Ref<Object> WaitPanel() { return Either(&UIManager::obj_panelIAP, &GameManager::loadingIAP); }

// The revive offer of a match, while it is open.
Ref<FormSaveMe> OpenReviveOffer();

}  // namespace dusk::loaded
