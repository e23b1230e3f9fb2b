// The sale of Tarok's next transformation level at a fifth off. It starts when it is first shown, and each level is on
// sale only once. The menu has it in the pack carousel; after a match the result screen opens it.
#pragma once

#include "shop/hero_packs/hero_pack.h"

namespace dusk {

class AnimAtionHero;

class FormBuySales : public HeroPack {
 public:
  // What the key of a level's sale holds. Buying the level deletes it.
  enum State : int { kNotStarted, kRunning, kExpired };
  // Where the end of the running sale is kept.
  static constexpr char kCountDownKey[] = "TarokSale_End";

  FormBuySales() { Type = Hero::Tarok; }

  // The key of the sale of the level after the one that Tarok has.
  static std::string NextLevelKey();

  void Init() override;
  void OnClickUnlock();
  // Tarok reaches the level on sale, which is then on sale no more. It is paid for by then.
  void PurchaseSuccessful() override;
  void _CloseClick() override;
  void ClosePopup() { Close(); }
  void ShowUnlockSuccess();
  void SetHeroAnimation(int level);
  // Ends the sale, whether or not it is on show.
  void _DoneCountDownTime() override;

  int levelCurrent = 0;  // The stored level on offer.
  int costSale = 0;
  Ref<AnimAtionHero> heroAnimation;
  Ref<Text> txt_CostDefault, txt_CostSale, txt_Soz, txt_Power;
  Ref<Object> img_FadeUi;  // A match's flash of success.

 private:
  void SetTimeCownDown();
  void Refuse();
  void Celebrate();
};

}  // namespace dusk
