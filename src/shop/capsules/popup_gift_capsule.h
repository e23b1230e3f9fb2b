// Ends a batch of capsules: it uncovers the rewards that the capsule screen has listed, and empties that list.
#pragma once

#include "engine/render/sprite.h"
#include "shop/reveal_popup.h"

namespace dusk {

class FormCapsules;
class Image;

class PopupGiftCapsule : public RevealPopup {
 public:
  void Open() override;
  void Close() override;

  Ref<FormCapsules> formCapsules;
  // Index for index. The parent of each slot keeps its place in the layout.
  std::vector<Ref<Object>> lst_Gifts;
  std::vector<Ref<Image>> lst_ImgGift;
  std::vector<Ref<Text>> lst_txtGifts;
  std::vector<Sprite> lst_SprGift;  // By kind of reward.

 private:
  void ClearLists();
};

}  // namespace dusk
