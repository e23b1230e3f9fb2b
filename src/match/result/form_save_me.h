// The offer to revive a fallen hero, for gems or for a video. It counts down from ten, and the match is lost when the
// count runs out or the player declines.
#pragma once

#include <string_view>

#include "screens/form_base.h"

namespace dusk {

class ConfigManager;
class GameManager;

class FormSaveMe : public FormBase {
 public:
  static constexpr int kCountSeconds = 10;
  // A press meant for the fight must not give the match up, so declining waits until the count is this low.
  static constexpr int kDeclineFromCount = 7;
  static constexpr std::string_view kNotEnoughState = "notEnoughCoin";

  void Open() override;
  void BtnBuyReborn();
  void BtnWatchVideo();
  void CloseButton();
  void CheckVideoCanPlay() { pauseRun = true; }
  void StopCount() { counting_.Stop(); }
  // Redraws `txt_GemYouHave`.
  void ShowGems();
  bool CanDecline() const { return count <= kDeclineFromCount; }

  Ref<GameManager> gameManager;
  Ref<ConfigManager> configManager;
  Ref<Object> objWatchAdsOn;
  Ref<Text> txt_Count, txt_costCoins, txt_GemYouHave;
  Ref<Object> txt_NotEnoughCoins;
  int countSave = 0;     // Offers so far in this match.
  float goldReborn = 0;  // The price in gems, before it is cut to a whole number.
  bool pauseRun = false;
  int count = 0;

 private:
  Routine Count();
  void SendToShop();
  int Price() const;
  bool OffersVideo() const;

  RoutineHandle counting_;
};

}  // namespace dusk
