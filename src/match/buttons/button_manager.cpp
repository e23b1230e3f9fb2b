/*
 * Turns key presses and bean taps into calls on the hero's action buttons, the match and the
 * profile. OnClickUseBeans decides how a bean is paid for, PayForBean charges it and EatBean
 * refills the hero; the counters they share live in GameManager. The charge has to come before the
 * meal, because the label that EatBean redraws is computed from timesUseBeans.
 */
#include "match/buttons/button_manager.h"

#include "core/sound/sound_banks.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fighters/hero/player_view.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/hud/form_infor.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "screens/form_tab.h"
#include "services/ks_interface.h"
#include "shop/currency/form_coins.h"

namespace dusk {
namespace {

constexpr float kBeanFlightSeconds = 0.3f;

}  // namespace

void ButtonManager::Start() {
  txtCountLimited->text = Tr(Key::Free);
  // The stock stays hidden while the label offers the free bean; OnClickUseBeans shows it once
  // that bean is taken.
  gameManager->txt_Beans->Self()->SetActive(false);
}

void ButtonManager::Update() {
  const std::pair<KeyCode, Ref<ButtonSkillBase>> shortcuts[] = {
      {KeyCode::Space, btn_SkillMulti}, {KeyCode::Q, btn_SpecialSkill_1}, {KeyCode::W, btn_SingleSkill},
      {KeyCode::E, btn_SpecialSkill_2}, {KeyCode::R, btn_SpecialFinal},
  };
  for (const auto& [key, button] : shortcuts) {
    // One shortcut at most acts in a frame, the first in table order: Space and Q pressed together
    // reach only btn_SkillMulti.
    if (Input::Get().GetKeyDown(key)) return button->HandlerSkill();
  }
}

void ButtonManager::EnableBtnOnstart() {
  const Ref<ButtonSkillBase> buttons[] = {btn_SkillMulti,     btn_SingleSkill,  btn_SpecialSkill_1,
                                          btn_SpecialSkill_2, btn_SpecialFinal, btn_Transform};
  for (const Ref<ButtonSkillBase> button : buttons) button->ChangeImgButton();
}

void ButtonManager::OnClickUseBeans() {
  if (!gameManager->IsFighting()) return;
  if (gameView->Mana == gameView->MaxManaPL && gameView->Health == gameView->MaxHealth) return;

  // The shop may have added to the stock since the match began.
  gameManager->SetCountBeans(ConfigManager::instance->Beans);
  // The free bean leaves timesUseBeans alone, so a limit of 3 allows four beans in all.
  if (gameManager->freebeans > 0) {
    --gameManager->freebeans;
    gameManager->txt_Beans->Self()->SetActive(true);
    EatBean();
  } else if (gameManager->CountBeans() == 0 && ConfigManager::instance->Gem <= 0) {
    // Tested before the limit, so a player with neither beans nor gems gets the shop even after
    // the last allowed use.
    OpenShop();
  } else if (gameManager->timesUseBeans >= gameManager->limitUseBeans) {
    gameManager->soundUI->PlayListSoundUi(SoundUI::kRefuse);
  } else {
    PayForBean();
    EatBean();
  }
}

// Relies on the caller having found a bean or a gem: the gem branch makes no check of its own.
void ButtonManager::PayForBean() {
  ++gameManager->timesUseBeans;
  if (gameManager->CountBeans() > 0) {
    gameManager->SetCountBeans(gameManager->CountBeans() - 1);
    KS_Interface::Current->UseBeans();
    return;
  }
  ConfigManager::instance->SpendGem(1);
  ConfigManager::instance->SpendLogManager(false, 1, "UseBooster", 0);
  KS_Interface::Current->SpendVirtualCurrency("UseBooster");
  gameManager->UpdateGem();
  animDecGold->Self()->SetActive(true);
  animDecGold->Play(kGemSpentState);
}

void ButtonManager::EatBean() {
  ShowBeanUses();
  gameManager->soundUI->PlayListSoundUi(SoundUI::kClick);
  gameManager->formInfor->PlaySoundReborn();
  gameManager->UpdateManaRegen();

  const Ref<Object> bean = img_Bean->Self();
  // The active state doubles as the mark of a flight under way. A second bean eaten within those
  // 0.3 seconds still refills the hero, but starts no second flight.
  if (bean->IsActive()) return;
  bean->SetActive(true);
  AnchorMoveTo(bean, kBeanGoal, kBeanFlightSeconds).Ease(Ease::Linear).OnComplete(bean, [bean] {
    bean->SetAnchoredPosition(kBeanRest);
    bean->SetActive(false);
  });
}

void ButtonManager::ShowBeanUses() {
  const int limit = gameManager->limitUseBeans;
  // With a limit of 3, the free bean leaves "3/3" and the first paid one "2/3"; at "0/3" the
  // button changes its picture.
  const int left = std::max(limit - gameManager->timesUseBeans, 0);
  txtCountLimited->text = std::to_string(left) + "/" + std::to_string(limit);
  if (left == 0) imgBtnBean->sprite = sprBeansLimit;
}

void ButtonManager::OpenShop() {
  // GameManager::Update regenerates no ki while this flag is set.
  gameView->isChangeMap = true;
  if (gameView->playerView) gameView->playerView->capsulecoll->SetEnabled(false);
  gameManager->formShops->indexOpenTab = FormTab::kGemsTab;
  gameManager->formShops->Open();
}

}  // namespace dusk
