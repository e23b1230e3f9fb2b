// The top bar of both scenes: the balances, Settings and Back. The menu keeps no stack of screens; the bar remembers
// only the screen on top and the one beneath it, and Back takes one step by those two (form_tab_back.cpp).
#pragma once

#include "screens/form_base.h"

namespace dusk {

class Button;
class UIManager;

class FormTab : public FormBase {
 public:
  // The pages of the coin shop, as `OpenShop` takes them.
  enum ShopTab { kCoinsTab = 0, kGemsTab = 1, kBeansTab = 2, kBoostersTab = 3 };

  void Open() override;
  // Redraws the three balances.
  void GetInfor();
  virtual void SetActiveButtonSetting(bool shown);
  // Takes no input for that long. It frees itself, whatever becomes of the screen that asked.
  void HoldFor(float seconds);
  void BlockTouches(bool blocked) override;

  void OnClickBack();
  // Shortcuts: each closes whatever screen is open and notes where Back returns to.
  void OpenShop(int id);
  void OpenFreeCoin();
  void OpenHeroes();

  Ref<Text> txt_coins, txt_beans, txt_Gems;
  int idTab = TabId::kTitle;
  int tab_Prev = TabId::kNone;
  Ref<Button> btnBack, btnSetting;
  Ref<UIManager> uimanager;  // None on the battle's bar.

 private:
  Routine backHome();
  bool IsWheelSpinning() const;
  int LeaveForShortcut();
  // These answer whether the panel was up.
  bool CloseDailyGift();
  bool CloseTeammates();
  bool CloseCapsules();
  bool CloseCover();
  void BackToShop();
  void BackToTitle();
  void BackToHome();
  void BackToStoryMap();
  void BackToBriefing();
  void ReopenHome();

  bool isBlocked_ = false;
  int holds_ = 0;
};

}  // namespace dusk
