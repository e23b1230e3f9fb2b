/*
 * Redraws one balance on the top bar that FindTopBar yields, and returns quietly when it yields
 * none.
 */
#include "profile/top_bar_refresh.h"

#include "match/game_manager.h"
#include "screens/form_tab.h"
#include "screens/ui_manager.h"

namespace dusk {
namespace {

Ref<FormTab> FindTopBar() {
  // A live UIManager settles the answer even if its formTab is null; GameManager is then not
  // asked.
  if (UIManager::instance) return UIManager::instance->formTab;
  return GameManager::instance ? GameManager::instance->formTabs : nullptr;
}

}  // namespace

void RefreshTopBar(Balance balance) {
  const Ref<FormTab> bar = FindTopBar();
  if (!bar) return;
  switch (balance) {
    case Balance::Coins: return bar->GetCoins(bar->txt_coins);
    case Balance::Gems: return bar->GetGems(bar->txt_Gems);
    case Balance::Beans: return bar->GetBeans(bar->txt_beans);
  }
}

}  // namespace dusk
