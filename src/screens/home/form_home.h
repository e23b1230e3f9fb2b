// The hub of the menu. It keeps no state of its own: each opening works out its badges, locks, offers, lessons and the
// day's gift from what is stored.
#pragma once

#include "screens/form_base.h"

namespace dusk {

class Camera;
class Image;
class UIMiddleStory;
class UIPack;
class UIPackOnMenu;
class UISetting;

class FormHome : public FormBase {
 public:
  void Update() override;
  void Open() override;
  void Close() override;

  // Opens the briefing of the selected hero's furthest level.
  void QuickPlay();
  void OnSetting();
  void CheckDailyGiftDay();
  void CheckShowPack();
  // The notice that a hero's story is not open yet.
  virtual void SetNotUnlockHero(bool shown, int hero);
  virtual bool CheckObjectUnlockHeroActive() const;

  Ref<dusk::UISetting> UISetting;
  Ref<Object> notifyDailyMission, notifi_Vip;
  Ref<Object> objLockCapsule, objLockTeammate;
  Ref<Image> img_SaleShop;
  Ref<Text> txt_Sale;
  Ref<Object> obj_FakeLoading;  // Shown for a moment before the day's gift.
  Ref<Object> popup_NotUnlock;
  Ref<Text> txtNotUnlock;
  Ref<dusk::UIPack> UIPack;
  Ref<dusk::UIPackOnMenu> UIPackOnMenu;
  Ref<dusk::UIMiddleStory> UIMiddleStory;
  Ref<Canvas> canvas;
  Ref<Camera> currentActiveCam;

 private:
  void ShowVipBadge();
  void ShowSaleBadge();
};

}  // namespace dusk
