// One of the boxes along the video gifts' bar, and the row that shows what a box holds.
#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "rewards/reward_item.h"

namespace dusk {

class Image;
class Text;
class TweenAnimation;
class UIWatchVideoGetGift;

class GiftBoxWatchAds : public Component {
 public:
  // The id of the animation that plays while it waits to be opened.
  static constexpr char kOpenAnimation[] = "Open";

  // Shows it as it is after that many videos: closed, ready or opened.
  virtual void Open(int numberCurrent);
  // Opens a ready box, and shows what a closed one holds.
  virtual void _Click();

  Ref<UIWatchVideoGetGift> myParent;
  int Id = 1;         // From 1.
  int numberMax = 0;  // The videos that it takes.
  Ref<TweenAnimation> animation;
  Ref<Text> txtNumber;
  Ref<Image> myImage, imgInfor;
  Ref<Object> objNotify, objTick;
  std::array<Sprite, 2> arrSpriteBox;  // Closed, ready.
  int number = 0;
  bool isOpened = false;

 private:
  bool IsReady() const { return number >= numberMax && !isOpened; }
  void CheckOpened();
  void Draw();
  void SetAnimation();
  void SetSpriteBox();
  void SetTextBox();
};

class GiftVideo : public Component {
 public:
  // Gifts beyond the last icon are not shown.
  virtual void Init(std::vector<RewardItem> gifts, bool isActive);

  std::vector<Ref<Image>> arrIcon;
  std::vector<Ref<Text>> arrText;
  Ref<TweenAnimation> animation;
  std::vector<Sprite> arrSpriteIcon;  // By `RewardType`.
  std::vector<RewardItem> lstGift;
};

}  // namespace dusk
