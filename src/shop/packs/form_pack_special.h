// A whole screen for one of the three special money packs. It leaves by itself once its pack is bought.
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "screens/form_base.h"
#include "shop/packs/pack_gifts.h"
#include "shop/packs/pack_type.h"

namespace dusk {

class Image;

class FormPackSpecial : public FormBase, public PackGifts {
 public:
  void Update() override;
  void Open() override;
  void Close() override;
  void OpenPack(int pack);
  // Any pack but a special one leaves the art and the amounts as they are.
  void ShowPack(int pack);
  void OnClickBuyPack();

  int id = kFirstSpecialPack;

  // One entry for each special pack.
  std::vector<Ref<Object>> lst_ImgCaption, lst_ImgHeroes, lst_btnBuy, lst_txtOldPrices;
  std::vector<Ref<Image>> lst_ImgFrameGift, lst_ImgFrameText;
  std::array<Sprite, 2> lst_sprFrameGift;  // They alternate from pack to pack.
  std::array<Sprite, 3> lst_sprFrameText;
  std::vector<Ref<Text>> lstTxtGift;
};

}  // namespace dusk
