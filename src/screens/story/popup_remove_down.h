// Lets the player buy back a dropped story level: for a video or coins after the first loss, for gems or a free VIP
// use after later ones. It closes by itself shortly after the drop is undone.
#pragma once

#include "screens/popup_base.h"

namespace dusk {

class PopupRemoveDown : public PopupBase {
 public:
  static constexpr int kCoinPrice = 2000;
  static constexpr int kGemPrice = 2;
  static constexpr char kFlyState[] = "flytext";

  static bool IsDropPending();
  // Answers whether there was a drop to undo.
  static bool UndoDrop();

  void Open() override;
  void Close() override;
  void Update() override;
  void OnClickClose();
  void DelayCloseRemove();

  // With no drop pending, none of these costs anything.
  void WatchVideoToRemove();
  void UseCoin();
  void UseGem();
  void FreeVipUse();

  Ref<Button> btnVideo, btnUseGem, btnFreeVip, btnUseCoin, btnCancel;
  Ref<Text> txt_GemYouHave, txt_Coin;
  Ref<Object> img_Coin, txtFly;

 private:
  Routine delayClose();
  void ShowBalances();
  void SendToShop(int tab);
  void FinishPayment(std::string_view item);

  RoutineHandle closing_;
};

}  // namespace dusk
