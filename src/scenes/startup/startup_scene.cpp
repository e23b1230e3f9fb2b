/*
 * Puts up the scene layers and the object that runs LoadingScene, then a logo that starts clear at
 * 0.9 of its size, fades in over 0.4 seconds and keeps growing for 1.2.
 */
#include "scenes/startup/startup_scene.h"

#include "core/scene/loading_scene.h"
#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "scenes/shared/scene_layers.h"

namespace dusk {

void BuildStartupScene() {
  const SceneLayers layers = AddSceneLayers();
  Object::Create("LoadingScene")->Add<LoadingScene>();

  const Ref<Object> logo = Object::Create("Logo", layers.screens);
  const Ref<Image> image = logo->Add<Image>(Sprite("logo/title"), kClear);
  image->SetNativeSize();
  logo->SetLocalScale(0.9f);
  FadeTo(image, 1, 0.4f);
  ScaleTo(logo, 1, 1.2f);
}

}  // namespace dusk
