// Gifts for passing story levels: two tracks, each with ten gifts for Tarok's story and ten for Morrin's. Every gift
// opens at its level and pays once.
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "screens/popup_base.h"

namespace dusk {

class Image;

class FormPassLvPack : public PopupBase {
 public:
  enum class TypePack { Beginner, Master };

  static constexpr int kGiftsPerRow = 10;
  using Gifts = std::array<int, kGiftsPerRow>;

  struct Cell {
    Ref<Text> amount;
    Ref<Image> currency;
    Ref<Object> veil, check, lock, shine;
  };

  // Whether a gift of either track can be claimed now.
  static bool HasGiftWaiting();

  void Open() override;
  void Close() override;
  void OpenTrack(TypePack track);
  // Opens on the track that the player is most likely to want.
  void OpenCurrentTrack();
  // Tarok's row is 0 to 9, Morrin's 10 to 19.
  void ReceiveGift(int id);
  void AddGift(const Gifts& gifts, int index);

  TypePack typePackCurrent = TypePack::Beginner;
  std::array<Sprite, 2> stt_ImgCost;  // coins, gems
  std::vector<Cell> lst_ObjHero1, lst_ObjHero2;
  std::vector<Ref<Text>> lst_txtLevel;    // Over each column.
  std::vector<Ref<Object>> lst_TabLight;  // By track.
  Ref<Text> txt_Caption;
  std::function<void()> onClosed;

 private:
  void ShowGifts();
};

}  // namespace dusk
