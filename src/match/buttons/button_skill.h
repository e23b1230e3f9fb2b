// The action buttons. Each sends one action to the hero and wears the selected hero's "off" or "on" picture.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace dusk {

class Button;
class Image;

class ButtonSkillBase : public Component {
 public:
  void Awake() override;
  // Changes only the picture; `SetUsable` changes `isActived` with it.
  virtual void SetEnableBtn(bool isOn);
  virtual void HandlerSkill();
  void SetUsable(bool usable);
  void ChangeImgButton();

  bool isActived = false;
  Ref<Image> imgBtn;
  bool isImgCanChange = true;
  std::vector<Sprite> imgBtnTarok, imgBtnMorrin, arrImgBtnOltar, arrImgBtnBrask;  // Off, then on.
  Ref<Button> btnThis;
  int indexSkill = 0;  // A `BattleAction`.

 protected:
  // The button is known by its own class, though all of them share the handler.
  virtual const char* TypeName() const { return "ButtonSkillBase"; }
};

class ButtonSpecialSkill1 : public ButtonSkillBase {
  const char* TypeName() const override { return "ButtonSpecialSkill1"; }
};

class ButtonSingleSkill : public ButtonSkillBase {
  const char* TypeName() const override { return "ButtonSingleSkill"; }
};

class ButtonMultiSkill : public ButtonSkillBase {
  const char* TypeName() const override { return "ButtonMultiSkill"; }
};

class ButtonSpecialSkill2 : public ButtonSkillBase {
  const char* TypeName() const override { return "ButtonSpecialSkill2"; }
};

class ButtonAtkMelee : public ButtonSkillBase {
  const char* TypeName() const override { return "ButtonAtkMelee"; }
};

class ButtonSkillFinal : public ButtonSkillBase {
  const char* TypeName() const override { return "ButtonSkillFinal"; }
};

// Usable from the start when the player owns a transformation.
class ButtonTransform : public ButtonSkillBase {
 public:
  void Awake() override;

 private:
  const char* TypeName() const override { return "ButtonTransform"; }
};

}  // namespace dusk
