/*
 * Creates the camera and two canvases, one ordered behind the world and one in front, then splits
 * the front one into stretched layers.
 */
#include "scenes/shared/scene_layers.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace dusk {
namespace {

constexpr Vec3 kCameraPosition{0, 0, -10};

Ref<Object> AddCanvas(std::string name, int order) {
  const Ref<Object> canvas = Object::Create(std::move(name));
  canvas->Add<Canvas>(order);
  return canvas;
}

Ref<Object> AddLayer(std::string name, Ref<Object> canvas) {
  const Ref<Object> layer = Object::Create(std::move(name), canvas);
  layer->Stretch();
  return layer;
}

}  // namespace

SceneLayers AddSceneLayers() {
  const Ref<Object> camera = Object::Create("Camera");
  camera->SetPosition(kCameraPosition);
  const Ref<Object> backdrop = AddCanvas("Backdrop", -Canvas::kFrontOrder);
  const Ref<Object> canvas = AddCanvas("Canvas", Canvas::kFrontOrder);
  // Braced initializers are evaluated from first to last, so the order of these fields is also the
  // order in which the layers are created and stacked. Moving one changes what covers what.
  return {
      .camera = camera->Add<Camera>(),
      .backdrop = backdrop,
      .canvas = canvas,
      .screens = AddLayer("Screens", canvas),
      .topBar = AddLayer("TopBar", canvas),
      .popups = AddLayer("Popups", canvas),
      .tutorial = AddLayer("Tutorial", canvas),
      .overlay = AddLayer("Overlay", canvas),
  };
}

}  // namespace dusk
