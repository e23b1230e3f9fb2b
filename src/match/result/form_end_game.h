// The result screen. The settlement fills it in and opens it; it reveals the payout piece by piece and has the ways out
// of the battle. Leaving for the menu destroys the profile, so that the menu's own loads the stored values afresh.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "screens/form_base.h"

namespace dusk {

class AchievementData;
class Animator;
class CountDownTimes;
class FormLoading;
class Image;
class PopupWatchAds;

class FormEndGame : public FormBase {
 public:
  // The states of the animators on its labels, pictures and stamp.
  static constexpr std::string_view kTextState = "anim_textScale", kBonusTextState = "anim_TextScale";
  static constexpr std::string_view kImageState = "anim_imageScaleSelf", kStampState = "playdoublecoin";

  void Awake() override;
  void Start() override;
  void Open() override;
  void Close() override;
  void ShowReward();

  virtual void SetX2IAP();
  // Whether the bonus video paid now.
  virtual bool WatchAdsWinSuccessful(int coin);
  virtual void _BuyX2IAPClick();
  void WatchVideo();
  void OnclickMoregame();

  // The sale of Tarok's next transformation.
  virtual void _DoneCownDownTime();
  virtual void SetCountDown();
  virtual void ResetAllCountDownTime();
  void OnClickBuyHereosSale();
  // Shows the button of a running sale, and its countdown.
  void ShowSale();

  void OpenDailyTask();
  void CloseDaily();
  void CheckDaily();

  void BackHome();
  void BackMap();
  void BackShop();
  void BackTeammate();
  void OnClickReplay();

  Ref<Text> txt_GoldTotal;
  Ref<Image> img_Title, img_Hero;
  std::vector<Sprite> sprGoldGem;                                               // Gem, then coin.
  std::vector<Sprite> sprTitles, sprMorrin, sprHero, arrSprOltar, arrSprBrask;  // Lost, then won.
  Ref<Image> img_chugnnhan;                                                     // The double-coins stamp.
  Ref<Image> imgMoregame, img_Notify;
  Ref<Object> obj_FrameWin, obj_frameLose;
  Ref<FormLoading> formLoading;
  Ref<Object> btnTeammate;
  Ref<Text> txt_Title_TotalCoin, txt_Title_First;
  Ref<Image> img_Gold;
  std::vector<Ref<Animator>> lst_AnimReward;
  Ref<PopupWatchAds> popupWatchAdsWin;
  Ref<Object> objButtonX2IAP;
  int goldAll = 0;
  Ref<AchievementData> achieData;
  Ref<CountDownTimes> countDown;
  bool isClose = false;

 private:
  Routine AskForInterstitial();
  Routine Reveal();
  void ShowArt();
  void LeaveFor(int destination);
  bool BeginLeaving();

  bool isLeaving_ = false;
};

}  // namespace dusk
