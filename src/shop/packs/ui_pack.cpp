/*
 * Lists the packs not bought yet, in the order of kPackTypes, and shows one card with its lit dot.
 * Init must run before stepping, as it fills both lists and resets the position. One position
 * serves cards and dots, so each pack needs exactly one card to keep the lists parallel.
 */
#include "shop/packs/ui_pack.h"

#include <algorithm>

#include "engine/anim/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "screens/ui_manager.h"

namespace dusk {
namespace {

void ShowArrow(Ref<Object> arrow, Ref<TweenAnimation> tween, bool shown) {
  arrow->SetActive(shown);
  if (shown) tween->Restart();
}

}  // namespace

void ObjectPack::Open() {
  txtExtraPercent->text = std::to_string(percent) + "%";
  Self()->SetActive(true);
}

void UIPack::Init() {
  Open();
  lstPackOn.clear();
  lstDotOn.clear();
  idPack = 0;
  for (int pack = 0; pack < kPackCount; ++pack) {
    const bool isOnOffer = ConfigManager::instance->BoughtPack(pack) <= 0;
    for (const Ref<ObjectPack> card : lstPack) {
      if (card->Type != kPackTypes[pack]) continue;
      card->Close();
      if (isOnOffer) lstPackOn.push_back(card);
    }
    lstDot.at(pack)->Self()->SetActive(isOnOffer);
    if (isOnOffer) lstDotOn.push_back(lstDot[pack]);
  }
  if (lstPackOn.empty()) return Close();
  ShowCurrent();
}

void UIPack::Step(int direction) {
  UIManager::ClickIfInMenu();
  // With an empty list the upper bound below would be -1, under the lower one, which std::clamp
  // does not allow.
  if (lstPackOn.empty()) return;
  // Stops at the ends instead of wrapping: with three cards, a step on from 2 stays at 2.
  idPack = std::clamp(idPack + direction, 0, static_cast<int>(lstPackOn.size()) - 1);
  ShowCurrent();
}

void UIPack::ShowCurrent() {
  for (int i = 0; i < std::ssize(lstPackOn); ++i) i == idPack ? lstPackOn[i]->Open() : lstPackOn[i]->Close();
  for (int i = 0; i < std::ssize(lstDotOn); ++i) {
    lstDotOn[i]->sprite = i == idPack ? sprDotOn : sprDotOff;
    lstDotOn[i]->SetNativeSize();
  }
  ShowArrow(btnPrevious, btnPreviousTween, idPack > 0);
  ShowArrow(btnNext, btnNextTween, idPack + 1 < std::ssize(lstPackOn));
}

}  // namespace dusk
