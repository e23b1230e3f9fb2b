// The battle's heads-up display: the hero's portrait, bars and badges, the combo counter and the warning about ki.
// The bars fill up as the match begins and then glide to the fight's numbers whenever a change is announced.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/notifications.h"

namespace dusk {

class Animator;
class Button;
class ConfigManager;
class GameView;
class Image;
class Text;

class FormInfor : public NotificationReceiver {
 public:
  static constexpr std::string_view kComboState = "hitcomboanim";

  void Awake() override;
  void Start() override;
  void OnNotification(std::string_view name) override;

  Routine IEStartShow(float t);
  // The selected hero at that transformation level.
  void ShowPortrait(int level);
  void ShowCombo(int count);
  void ShowNotEnoughMana();
  void PlaySoundReborn();
  void HackWin();

  Ref<Image> img_HealthPL, img_ManaPL;
  Ref<Image> avt_Chars;
  Ref<Text> nameChar;
  Ref<Object> obj_hitCombo;
  Ref<Animator> animHitCombo;
  Ref<Text> txt_countHitCombo;
  Ref<Object> ObjNotMana;
  bool isAddHealthMana = false;  // The opening fill is over.
  std::vector<Sprite> sprs_Tarok, sprs_Morrin, sprs_Oltar, sprs_Brask;
  std::vector<Ref<Object>> lst_Booster;  // Health, then damage.
  std::vector<Ref<Object>> lstImgVips;
  Ref<GameView> gameView;
  Ref<ConfigManager> configManager;
  Ref<Object> effRegen;
  Ref<Button> btnHack;

 private:
  float HealthRatio() const;
  float ManaRatio() const;
  Routine GlideHealth();
  Routine GlideMana();

  RoutineHandle healthGlide_, manaGlide_;
};

}  // namespace dusk
