// The sky, and what drifts across it: the nearer a thing is, the faster it goes and the more it feels a shake.
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "match/game_view.h"
#include "match/scenery/background_manager.h"
#include "scenes/battle/battle_scene.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;

constexpr float kStageHeightPixels = 1080;
constexpr float kStripSpeed = 150;
constexpr float kLapPixels = 3200;  // of a drifter, from beyond the right edge of the widest screen to beyond the left
constexpr float kShakeShare = 0.6f;

struct Drifter {
  const char* sprite;
  Vec2 place;  // from the middle of the screen's bottom edge
  float scale;
  float speed;
};

// From far to near.
constexpr Drifter kDrifters[] = {
    {"scenery/wisp", {-500, 820}, 1.2f, 7},         {"scenery/wisp", {700, 660}, 1, 9},
    {"scenery/flock", {350, 800}, 0.8f, 22},        {"scenery/town_far", {-150, 600}, 0.8f, 12},
    {"scenery/tree_far", {900, 720}, 0.7f, 12},     {"scenery/gate_far", {-1150, 700}, 0.75f, 12},
    {"scenery/pagoda_far", {480, 400}, 1, 18},      {"scenery/shrine_far", {1500, 480}, 1, 18},
    {"scenery/cloud_far", {-420, 330}, 1, 26},      {"scenery/cloud_far", {1150, 380}, 1.2f, 26},
    {"scenery/pagoda_near", {-740, 440}, 0.8f, 34}, {"scenery/gate_near", {1050, 400}, 0.75f, 34},
    {"scenery/sky_lantern", {60, 470}, 0.5f, 44},   {"scenery/sky_lantern", {-1250, 560}, 0.6f, 52},
    {"scenery/cloud_near", {300, 230}, 1.1f, 80},   {"scenery/cloud_near", {-1200, 250}, 0.9f, 80},
};

// A canvas does not follow the camera, so this passes a share of the shake on to the scenery.
class ShakeEcho : public Component {
 public:
  void LateUpdate() override {
    const Vec2 shift = Camera::Main()->WorldToScreenPoint(Vec3(0)) - Screen::Size() / 2.f;
    const Vec2 pixels = shift * kShakeShare * Self()->Parent()->Size().y / Screen::Size().y;
    // Never upwards, which would lift the clouds off the bottom edge.
    Self()->SetAnchoredPosition({pixels.x, std::min(pixels.y, 0.f)});
  }
};

void AddDrifter(Ref<Object> stage, BackgroundManager& manager, const Drifter& drifter) {
  const int id = static_cast<int>(manager.lstPos1.size());
  manager.lstPos1.emplace_back(kLapPixels / 2, drifter.place.y, 0);
  const Template source("Drifter", [drifter, id](Ref<Object> object) {
    Picture(object, drifter.sprite).Scale(drifter.scale).Bob(6, 5 + static_cast<float>(id % 4));
    const auto move = object->Add<CloudMove>();
    move->id = id;
    move->speed = drifter.speed;
    move->outScreenx = kLapPixels / 2;
  });
  const Ref<Object> object = Instantiate(source, stage);
  object->SetLocalPosition(Vec3(drifter.place, 0));
  object->Get<CloudMove>()->source = source;
}

}  // namespace

void AddScenery(const BattleScene& scene) {
  Backdrop(scene.backdrop, "Background/Sky");
  const auto stage = Group(scene.backdrop).Named("Scenery").Bottom(0, 0);
  stage.Scale(scene.backdrop->Size().y / kStageHeightPixels).Add<ShakeEcho>();
  const Ref<Object> drifters = Group(stage);

  const auto strip = Group(stage).Named("CloudSea");
  const auto manager = strip.Add<BackgroundManager>();
  const Sprite tile("Background/Map5_a");
  for (const float place : {-0.5f, 0.5f, 1.5f}) {
    // The tiles overlap by a pixel, so that no seam opens between them.
    manager->img_bgs.push_back(
        Picture(strip, tile, tile.Size().x + 1, tile.Size().y).At(place * tile.Size().x, tile.Size().y / 2));
  }
  manager->speed = kStripSpeed;
  manager->outScreenx = tile.Size().x;
  manager->currentActiveCam = scene.camera;
  manager->gameView = scene.view;
  manager->lstAudioClips = {"music/battle_1", "music/battle_2"};
  manager->audioSource = strip.Add<AudioSource>();
  manager->audioSource->loop = true;

  for (const Drifter& drifter : kDrifters) AddDrifter(drifters, *manager, drifter);
}

}  // namespace dusk
