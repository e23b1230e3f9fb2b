// The battle's button bar: the action buttons with their keyboard shortcuts, and the bean button. A bean refills health
// and ki. The first of a match is free; later ones cost a bean or else a gem, up to a limit.
#pragma once

#include <string_view>

#include "engine/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/notifications.h"
#include "match/buttons/button_skill.h"

namespace dusk {

class Animator;
class GameManager;
class GameView;
class Text;

class ButtonManager : public NotificationReceiver {
 public:
  static constexpr std::string_view kGemSpentState = "DecGoldAni";
  // Anchored positions of the bean that flies from the button.
  static constexpr Vec2 kBeanRest{-59, 52}, kBeanGoal{-514, 700};

  void Start() override;
  void Update() override;

  void EnableBtnOnstart();
  void OnClickUseBeans();
  // Redraws the paid uses that are left, after `timesUseBeans` has changed.
  void ShowBeanUses();

  Ref<ButtonMultiSkill> btn_SkillMulti;
  Ref<ButtonAtkMelee> btn_AtkMelee;
  Ref<ButtonSingleSkill> btn_SingleSkill;
  Ref<ButtonSpecialSkill1> btn_SpecialSkill_1;
  Ref<ButtonSpecialSkill2> btn_SpecialSkill_2;
  Ref<ButtonSkillFinal> btn_SpecialFinal;
  Ref<ButtonTransform> btn_Transform;
  Ref<GameView> gameView;
  Ref<GameManager> gameManager;
  Ref<Animator> animDecGold;
  Ref<Image> img_Bean, imgBtnBean;
  Sprite sprBeansLimit;
  Ref<Text> txtCountLimited;

 private:
  void PayForBean();
  void EatBean();
  void OpenShop();
};

}  // namespace dusk
