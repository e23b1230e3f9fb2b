/*
 * Puts a message on screen and, on OK, settles what the message announced. A success message is
 * worded while opening, from whichever screen is open, so isSuccess must be set before Open;
 * closing clears it, and the next message keeps its caller's text.
 */
#include "screens/popup_infor.h"

#include <utility>

#include "engine/data/text_case.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/result/form_save_me.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "profile/ui_constant.h"
#include "rewards/missions/form_daily_reward.h"
#include "screens/ui_manager.h"
#include "shop/currency/form_coins.h"

namespace dusk {

void PopupInfor::SetStrInfor(std::string text) {
  strInfor_ = std::move(text);
  txtInfor->text = strInfor_;
}

void PopupInfor::Show(std::string text) {
  SetStrInfor(std::move(text));
  Open();
}

void PopupInfor::Open() {
  PopupBase::Open();
  // This overwrites the text given to Show, unless none of the known screens is open and strInfor_
  // itself comes back.
  if (isSuccess) SetStrInfor(SuccessText());
}

void PopupInfor::Close() {
  isSuccess = false;
  PopupBase::Close();
}

void PopupInfor::OnClickOk() {
  if (const Ref<GameManager> match = GameManager::instance) {
    // Each flag is cleared once served, so a later OK cannot revive the hero again.
    if (match->isCanReborn) {
      match->RebornHero();
      match->formSaveMe->pauseRun = false;
      match->isCanReborn = false;
    }
    if (match->isWatchedEarnBean) {
      match->formShops->Close();
      match->isWatchedEarnBean = false;
    }
  }
  Close();
}

std::string PopupInfor::SuccessText() const {
  using namespace UIConstant::GlobalData;
  const Ref<UIManager> ui = UIManager::instance;
  // With no menu manager there are no tabs to ask, so the match's daily form decides.
  if (!ui) {
    const bool isClaim = GameManager::instance && IsOpen(GameManager::instance->formDaily);
    return isClaim ? GetStringRewardAchievementSuccess() : GetStringBuyGoldSuccess();
  }
  if (IsOpen(ui->ScreenOf(TabId::kCoinShop))) return GetStringBuyGoldSuccess();
  if (IsOpen(ui->ScreenOf(TabId::kHeroShop))) {
    // LvChar counts from 0: a stored 2 is announced as level 3.
    return Tr(Phrase("notices.exclaim_above"), Tr(Key::Congratulations),
              Tr(Phrase("notices.level_unlocked"), ConfigManager::instance->LvChar + 1));
  }
  if (IsOpen(ui->ScreenOf(TabId::kDailyTasks))) return GetStringRewardAchievementSuccess();
  if (IsOpen(ui->ScreenOf(TabId::kFreeRewards))) return GetStringRewardedVideo();
  return strInfor_;
}

}  // namespace dusk
