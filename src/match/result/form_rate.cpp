/*
 * Takes a star rating and then swaps the question for a thank-you panel. `Open` sets `star` back
 * to zero and hides the rate button; `_StarClick` brings that button in place of the close button,
 * and `_RateUsClick` acts on the stored `star`.
 */
#include "match/result/form_rate.h"

#include "engine/anim/tween_animation.h"
#include "engine/platform/device.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "match/game_manager.h"

namespace dusk {
namespace {

constexpr std::string_view kRatedKey = "rated";

void ShowPanel(Ref<TweenAnimation> panel, bool shown) {
  if (!panel) return;
  panel->Self()->SetActive(shown);
  if (shown) panel->Restart();
}

}  // namespace

bool FormRate::HasRated() { return Prefs::GetInt(kRatedKey) == 1; }

void FormRate::Open() {
  FormBase::Open();
  star = 0;
  btnClose->Self()->SetActive(true);
  btnRate->Self()->SetActive(false);
  ShowPanel(popup, true);
  ShowPanel(popupThankYou, false);
}

void FormRate::_StarClick(int stars) {
  star = std::clamp(stars, 1, kStarCount);
  for (int i = 0; i < std::ssize(lstStar); ++i) lstStar[i]->sprite = i < star ? sprStarOn : sprStarOff;
  btnClose->Self()->SetActive(false);
  btnRate->Self()->SetActive(true);
}

void FormRate::_RateUsClick() {
  GameManager::instance->PlayClick();
  // With the default threshold of 4, three stars get only the thanks, and `HasRated` stays false.
  // Four are remembered even when no store page is configured.
  if (star >= numberStarRate) {
    if (!storePage.empty()) Device::OpenUrl(storePage);
    Prefs::SetInt(kRatedKey, 1);
  }
  btnRate->Self()->SetActive(false);
  ShowPanel(popup, false);
  ShowPanel(popupThankYou, true);
}

void FormRate::_OKClick() {
  GameManager::instance->PlayClick();
  Close();
}

}  // namespace dusk
