/*
 * Derives a model's size, brightness and drawing order from its depth on the wheel, frame by
 * frame. Crossing the front threshold switches its animation and effect, and on the way in also
 * plays a sound and selects the hero in the shop.
 */
#include "shop/heroes/carousel/lookattest.h"

#include "core/sound/sound_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/audio_source.h"
#include "screens/ui_manager.h"
#include "shop/heroes/form_shop_heroes.h"

namespace dusk {
namespace {

constexpr float kFrontDepth = 0.05f;
constexpr float kFrontScale = 1.5f;
constexpr float kLeastBrightness = 0.6f;

}  // namespace

float lookattest::Depth() const { return target->ToLocal(Owner().Position()).z / wheelDiameter; }

// Being in front already when enabled starts the animation, but makes no sound and selects
// nothing.
void lookattest::OnEnable() {
  TakePlace();
  SetInFront(Depth() < kFrontDepth);
}

void lookattest::LateUpdate() {
  TakePlace();
  const bool isInFront = Depth() < kFrontDepth;
  // Effect's active state doubles as the memory of the last frame, so the rest runs only on a
  // crossing.
  if (isInFront == Effect->IsActive()) return;
  SetInFront(isInFront);
  if (!isInFront) return;
  SoundManager::PlaySoundNew(audioSource, audioSource->clip);
  UIManager::instance->formShop->SelectHero(char_ID + 1);
}

void lookattest::TakePlace() {
  const float depth = Depth();
  // At depth 0.25 the brightness is 0.75; from 0.4 on it stays at 0.6.
  const float brightness = std::clamp(1 - depth, kLeastBrightness, 1.f);
  Self()->SetRotation(kNoRotation);
  Self()->SetLocalScale(kFrontScale - depth);
  skeletonAnim->color = {brightness, brightness, brightness, 1};

  // A canvas draws in the order of its tree, so a model steps behind a neighbour that is nearer.
  const int place = Self()->SiblingIndex();
  if (place == 0) return;
  // The margin keeps two models of nearly equal depth from swapping places every frame. Each frame
  // moves a model by one place at most, and the sibling before it must be a lookattest too.
  if (Self()->Parent()->Child(place - 1)->Get<lookattest>()->Depth() < depth - kFrontDepth) {
    Self()->SetSiblingIndex(place - 1);
  }
}

void lookattest::SetInFront(bool isInFront) {
  Effect->SetActive(isInFront);
  skeletonAnim->timeScale = isInFront ? 1 : 0;
}

void lookattest::Wear(int level) {
  skeletonAnim->initialSkinName = "asc_" + std::to_string(level);
  skeletonAnim->SetSkin(skeletonAnim->initialSkinName);
}

}  // namespace dusk
