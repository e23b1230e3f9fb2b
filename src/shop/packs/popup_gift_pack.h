// Shows what a money pack held, once it is bought. It reads the amounts from the scene's pack offer and pays nothing.
#pragma once

#include "shop/reveal_popup.h"

namespace dusk {

class PopupGiftPack : public RevealPopup {
 public:
  void Close() override;
  void Open() override;
  // Opens with capsules or DMG boosters as the fifth gift.
  virtual void Init(bool isCapsule);

  std::vector<Ref<Object>> lst_ImgFrame;
  std::vector<Ref<Text>> lst_TextGift;
  Ref<Object> iconGiftDMG, iconGiftCapsule;
  bool isPackSpecial = false;
};

}  // namespace dusk
