// What both playing scenes are built on: a camera, and full-screen canvas layers that stack in a fixed order.
#pragma once

#include "engine/scene/object.h"

namespace dusk {

class Camera;

// From back to front. Within a layer, what is added later lies on top.
struct SceneLayers {
  Ref<Camera> camera;
  Ref<Object> backdrop;  // behind the world
  Ref<Object> canvas;    // the root of all the layers below
  Ref<Object> screens;
  Ref<Object> topBar;
  Ref<Object> popups;
  Ref<Object> tutorial;
  Ref<Object> overlay;  // loading covers, waiting panels, toasts
};

SceneLayers AddSceneLayers();

}  // namespace dusk
