/*
 * Moves the battle's backdrop strip and the clouds leftwards frame by frame, and lets each type
 * decide what happens past the edge. The strip jumps back to its offset, while a cloud is replaced
 * by a copy at the start point for its id.
 */
#include "match/scenery/background_manager.h"

#include "core/settings/data_manager.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "match/game_view.h"

namespace dusk {

void Scroller::Update() {
  const float step = Time::Delta() * timeFactor * speedFactor * speed;
  Self()->SetLocalPosition(Self()->LocalPosition() - Vec3(step, 0, 0));
  if (Self()->LocalPosition().x < -outScreenx) OnLeftScreen();
}

void ScrollingStrip::OnLeftScreen() { Self()->SetLocalPosition({offsetX, 0, 0}); }

void BackgroundManager::Start() {
  for (const Ref<Image> image : img_bgs) image->sprite = Sprite("Background/Map5_a");
  audioSource->clip = Random::Pick(lstAudioClips);
  if (DataManager::GetMusic()) audioSource->Play();
}

void BackgroundManager::ZomInOnFinishBoss() { TweenField(currentActiveCam, &Camera::orthographicSize, 4, 2); }

void BackgroundManager::ZoomOutOnBossExplose() {
  TweenField(currentActiveCam, &Camera::orthographicSize, kViewHalfHeightUnits, 1);
}

// Scrolls at 1500 for 1.5 seconds, then leaves the speed at 800 and only then clears isChangeMap.
Routine BackgroundManager::IEStartChangeMap() {
  co_await Seconds(0.1f);
  speed = 1500;
  co_await Seconds(1.5f);
  speed = 800;
  gameView->isChangeMap = false;
}

void CloudMove::OnLeftScreen() {
  const Ref<Object> copy = Pool::Spawn(source, Self()->Parent());
  copy->SetLocalPosition(BackgroundManager::instance->lstPos1.at(id));
  copy->SetSiblingIndex(Self()->SiblingIndex());
  // The copy needs the template too, to spawn its own successor when it leaves.
  copy->Get<CloudMove>()->source = source;
  Pool::Recycle(Self());
}

}  // namespace dusk
