// The seven-day gift: one cell for each day, by the device's date, on which the panel is shown. Missed days skip
// nothing. After the seventh cell a new week begins, and from then on every gift is doubled.
#pragma once

#include <string>
#include <vector>

#include "core/settings/stored.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace dusk {

class Image;
class ItemGift;
class PopupInfor;
class Text;

class RewardSystem : public Component {
 public:
  static constexpr int kDays = 7;
  static constexpr char key_data_daily_gift[] = "daily_gift_data";
  static constexpr char key_start_day[] = "current_day";
  static constexpr char key_start_year[] = "current_year";
  // The state that the animator of `txt_X2` plays.
  static constexpr char kBadgeBeat[] = "anim_textScale";

  // "DAY 1" to "DAY 7"; empty for any other day.
  static std::string GetStringDay(int day);

  void OnEnable() override { CheckDaily(); }
  // On any day but that of the last gift: notes that a gift is due, and starts a finished week over.
  void SettleWeek();
  // Grants the gift that is due, if any, and draws the panel.
  void CheckDaily();
  bool IsDoubled() const { return nextWeek == 1; }

  Stored<int> countGifted{key_data_daily_gift, 0, IntRange{0, kDays}};  // Cells claimed this week.
  Stored<int> nextWeek{"nextWeek_DailyDay"};

  std::vector<Ref<ItemGift>> lstButton;
  Ref<Text> txt_NextDay;
  Ref<Image> img_NextGift;
  std::vector<Sprite> lst_SprGiftNext;
  Ref<Object> objX2;
  Ref<Text> txt_X2;
  Ref<PopupInfor> popup_Infor;

 private:
  void Draw();
};

}  // namespace dusk
