// The teammate picker: the player looks at any of the six and equips one that has been recruited.
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "screens/popup_base.h"

namespace dusk {

class AudioSource;
class FormGuide;
class Image;

class FormKi : public PopupBase {
 public:
  enum State { kRecruited, kEquipped, kLocked, kStateCount };

  void Open() override;
  void Close() override;

  // Equips the teammate, or says how a locked one is recruited.
  void SelectKi(int index);
  // Only previews it.
  void Select(int id);
  // Frames that teammate, or none for an id out of range.
  void SetSelected(int id);
  void CheckOpenedKi();
  void SetTextEquip(int id, State state);
  void SetPetName();

  // By teammate.
  std::vector<Ref<Object>> lst_objTeam, lstObjectSlect;
  std::vector<Ref<Text>> lst_TxtSttKi, lstPetName;
  std::vector<Ref<Image>> lst_ImgSttKi;
  // By state.
  std::array<Sprite, kStateCount> lst_SprStt_Btn;
  std::array<Color, kStateCount> arrColor;

  Ref<FormGuide> formGuide;
  Ref<AudioSource> ASTibbs;  // The first teammate's call.
  int idSelect = 0;
};

}  // namespace dusk
