// The briefing of a story level: its enemies, the recommended strength, the rewards and the boosters to take along.
// It leaves in the profile what the match needs, and Play runs the versus intro (popup_level_versus.cpp).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "profile/records/level.h"
#include "screens/popup_base.h"

namespace dusk {

class AudioSource;
class CanvasGroup;
class Image;
class Skeleton;

class PopupLevel : public PopupBase {
 public:
  enum Booster : int { kHealthBooster = 1, kDamageBooster = 2 };
  static constexpr char kDoubledState[] = "anim_textScale";
  static constexpr char kDoubledIdleState[] = "anim_textIdle";
  static constexpr char kVersusState[] = "anim_imageScaleSelf";

  struct RewardIcon {
    Ref<Object> tile;
    Ref<Text> amount;
  };

  void Open() override;
  void Close() override;
  void ClosePopup() { Close(); }

  // The level as shown, from 1.
  void SetLevelCurrent(int number);
  void RenderItem(const Level& level);
  void CheckRecommendPower(int level);

  // A booster's count is always the number owned less its tick; only Play spends one.
  void SelectBooster(int id);
  bool IsCheckBooster1() const { return isTicked_[0]; }
  bool IsCheckBooster2() const { return isTicked_[1]; }
  void SetIsCheckBooster1(bool ticked) { Tick(kHealthBooster, ticked); }
  void SetIsCheckBooster2(bool ticked) { Tick(kDamageBooster, ticked); }
  void Tick(int id, bool ticked);

  void WatchVideoToX2Reward();
  // Shows the "x2" in place of the video button.
  void ShowDoubled();
  void OnclickPlay();

  int levelCurrent = 1;
  int countBoss = 0;
  int index_ASCRecommend = 0;
  int numberOfBooster1 = 0, numberOfBooster2 = 0;

  Ref<Text> txtLevel;
  Ref<Image> check_Booster1, check_Booster2;
  std::array<Sprite, 2> lstSpr_TickCheck;  // Not ticked, ticked.
  Ref<Text> txt_IndexBooster1, txt_IndexBooster2;

  Ref<Image> img_Hero;
  std::vector<std::vector<Sprite>> spr_Heroes;  // By hero, then by transformation level.
  Ref<Text> txt_YourASc, txt_RecommendASC;
  Ref<Object> img_Arrow_NeedMoreDmg;
  Color tooWeakColor, strongEnoughColor;

  std::vector<Ref<Object>> lst_frames_Boss;  // Child 0 is the portrait, child 1 the look of an empty slot.
  std::vector<Sprite> lstSprs;               // Portraits and rigs by enemy id.
  std::vector<std::string> lstRigs;

  std::array<RewardIcon, 6> lstImgReward;  // Coins, then the extra rewards in the order of the level's texts.
  Ref<Object> obj_FirstBonus;
  Ref<Image> img_GiftFirstBonus;
  Ref<Text> txt_FirstBonus;
  std::array<Sprite, 2> lst_SprCoinOrGem;

  Ref<Object> btnSale, btnPlay, btnDoubleReward, txt_X2;
  Ref<Text> txt_Sale;

  Ref<CanvasGroup> cgForm;
  Ref<Object> obj_FrameHero, obj_frameBoss, obj_FrameBig, imgBGVs, txt_Vs, obj_loading;
  std::vector<Ref<Skeleton>> obj_Heroes;
  // The line-up for one or three enemies, for two, and for four.
  std::vector<Ref<Skeleton>> lstImgSetEnemy, lstImgEnemy2, lstImgEnemy4;
  Ref<AudioSource> audioSource;
  Ref<Text> txt_Tips, txt_Percent;
  Ref<Image> img_Run;

 private:
  void AdvanceLessons();
  void FinishLessons();
  void ShowBosses();
  void ShowPower();
  void SetRewards();
  void ShowRewards();
  void ShowBoosters();

  Routine StartShowVS();
  void ShowLineUp();
  Routine RandomTips();
  Routine loadAsync(std::string levelName);

  Level level_;
  std::array<bool, 2> isTicked_{};
};

}  // namespace dusk
