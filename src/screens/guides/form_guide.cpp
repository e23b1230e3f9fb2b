/*
 * Shows why the player can't afford something and sends them on to free coins, the shop or the
 * capsules. In the menu the buttons go through the top bar's shortcuts and then close whatever
 * raised the dialog; in a match, where there is no UIManager, the shop is opened through
 * GameManager. The buttons finish in _CloseClick.
 */
#include "screens/guides/form_guide.h"

#include "core/util/parse.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "rewards/wheel/form_lucky_wheel.h"
#include "screens/form_tab.h"
#include "screens/story/form_ki.h"
#include "screens/ui_manager.h"
#include "shop/capsules/form_capsules.h"
#include "shop/currency/form_coins.h"
#include "shop/hero_packs/form_buy_sales.h"

namespace dusk {

void FormGuide::Init(PaymentType missing, std::string description) {
  payType = missing;
  strDes = std::move(description);
  Open();
  SetTextDescription();
}

void FormGuide::SetTextDescription() {
  if (txt_des) txt_des->text = Utils::Trim(strDes);
}

// A GameManager marks a match. Without one the buttons stay as the scene set them; with one,
// lst_Btn needs at least three entries, or at() throws.
void FormGuide::Open() {
  FormBase::Open();
  if (!GameManager::instance) return;
  lst_Btn.at(0)->SetActive(false);
  lst_Btn.at(2)->SetActive(true);
}

void FormGuide::GoToFreeCoins() {
  if (UIManager::instance) {
    UIManager::instance->formTab->OpenFreeCoin();
    CloseWhatAsked();
  }
  _CloseClick();
}

// Gem leads to the gems page; every other payment type falls back to coins.
void FormGuide::GoShop() { OpenShop(payType == PaymentType::Gem ? FormTab::kGemsTab : FormTab::kCoinsTab); }

void FormGuide::GoShopGem() { OpenShop(FormTab::kGemsTab); }

void FormGuide::OpenShop(int tab) {
  if (UIManager::instance) {
    UIManager::instance->formTab->OpenShop(tab);
    CloseWhatAsked();
  } else {
    GameManager::instance->formShops->Open();
    GameManager::instance->formBuyHeroes->Close();
  }
  _CloseClick();
}

// For the menu only, since UIManager is used without a test.
void FormGuide::GoCapsules() {
  UIManager& ui = *UIManager::instance;
  ui.OpenCapsule();
  // While capsules are locked the player stays with the teammates.
  if (ui.formCapsules->Self()->IsActive()) ui.formKi->Close();
  _CloseClick();
}

void FormGuide::_CloseClick() {
  UIManager::ClickIfInMenu();
  Close();
}

// Closes the places a purchase can be refused in. It needs a UIManager, so callers test for one
// first.
void FormGuide::CloseWhatAsked() {
  const UIManager& ui = *UIManager::instance;
  ui.formBuySales->Close();
  CloseIfOpen(ui.formluckyWheel);
  ui.formCapsules->Self()->SetActive(false);
}

}  // namespace dusk
