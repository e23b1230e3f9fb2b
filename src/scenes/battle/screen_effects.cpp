// What the whole picture does in a fight: the shake, the veil while a skill runs, the flashes and the broken glass.
// All the light and shade lies behind the fighters, so that none of it hides them.
#include "engine/anim/animator.h"
#include "engine/render/broken_glass_filter.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "match/camera_shake.h"
#include "match/event_animator.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/battle/draw_order.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;

// A tilt shifts the picture by the camera's distance, so this sets the strength of every shake.
constexpr float kCameraDistanceUnits = 4;

// Eases a picture in while `signal` is active, and out again. The fighters switch their signals with every shot and
// hit, which would flicker if it were shown as it is.
class Afterglow : public Component {
 public:
  Afterglow(Ref<Object> signal, float opacity, float seconds) : signal_(signal), opacity_(opacity), seconds_(seconds) {}

  void LateUpdate() override {
    float& alpha = Self()->Get<Graphic>()->color.a;
    const float step = opacity_ * Time::UnscaledDelta() / seconds_;
    alpha = std::clamp(signal_->IsActive() ? opacity_ : 0, alpha - step, alpha + step);
  }

 private:
  Ref<Object> signal_;
  float opacity_, seconds_;
};

void AddShake(const BattleScene& scene) {
  const Ref<Object> camera = scene.camera->Self();
  camera->SetPosition({0, 0, -kCameraDistanceUnits});
  const auto shake = scene.view->camShake = camera->Add<CameraShake>();
  shake->smooth = true;
  shake->smoothAmount = 16;
  shake->maxTilt = 11;
  scene.manager->camera_Broken = camera->Add<BrokenGlassFilter>();
  scene.manager->camera_Broken->SetEnabled(false);
}

void AddVeils(const BattleScene& scene) {
  const auto cover = [&](const Art& art, Color color) {
    return Picture(scene.backdrop, art).Fill().Tint(color.WithAlpha(0));
  };
  const Ref<Object> skillRuns = Object::Create("SkillRuns", scene.camera->Self(), false);
  cover("battle/vignette", kInk).Named("Veil").Add<Afterglow>(skillRuns, 0.6f, 1.2f);

  GameView& view = *scene.view;
  view.img_PanelWhite = cover({}, kWhite).Named("Stun").Hidden();
  cover("battle/vignette", kCream).Named("StunLight").Add<Afterglow>(view.img_PanelWhite->Self(), 0.7f, 0.4f);
  view.img_Tarok = Backdrop(scene.backdrop, "portraits/heroes/tarok_mask").Hidden();
  view.img_Morrin = Backdrop(scene.backdrop, "portraits/heroes/morrin_mask").Hidden();
}

void AddFlash(const BattleScene& scene) {
  const Ref<Object> object = Object::Create("Flash", scene.camera->Self());
  object->SetLocalPosition({0, 0, kCameraDistanceUnits});
  const auto lines = object->Add<SpriteRenderer>(Sprite("battle/speed_lines"), order::kFlash);
  lines->additive = true;
  scene.view->camShake->lstSprSize.push_back(lines);

  const auto animator = object->Add<Animator>();
  const auto state = [&](std::string_view name, float seconds, Color color, float from, float to) {
    const auto sample = [=](float t) { lines->color = color.WithAlpha(Lerp(from, to, t)); };
    animator->AddState(std::string(name), {.seconds = seconds, .sample = sample});
  };
  state(EventAnimator::kIdleState, 1, kWhite, 0, 0);
  state(EventAnimator::kHitState, 0.45f, kCream, 0.55f, 0);
  state(EventAnimator::kWhiteState, 0.3f, kWhite, 0, 0.6f);
  const auto shimmer = [lines](float t) { lines->color = kGold.WithAlpha(0.25f * (1 - std::cos(2 * kPi * t))); };
  animator->AddState(std::string(EventAnimator::kLoopState), {.seconds = 0.75f, .loops = true, .sample = shimmer});
  animator->defaultState = EventAnimator::kIdleState;
  scene.view->eventAnimator = object->Add<EventAnimator>();
}

}  // namespace

void AddScreenEffects(const BattleScene& scene) {
  AddShake(scene);
  AddVeils(scene);
  AddFlash(scene);
}

}  // namespace dusk
