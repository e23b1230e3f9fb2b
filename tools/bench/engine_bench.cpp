// The engine under a crowd: 2,000 moving sprites, 200 colliders and 500 waiting routines.
#include "bench_window.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "playtest/memory_use.h"

namespace dusk {
namespace {

constexpr int kSprites = 2000, kColliders = 200, kRoutines = 500;
constexpr Vec2 kFieldHalfSize{8.5f, 4.7f};
constexpr const char* kPictures[] = {"fx/orb", "fx/star", "fx/spark", "fx/shard"};

// Flies straight at a steady speed and turns back at the edges of the field.
class Drifter : public Component {
 public:
  explicit Drifter(Vec2 velocity) : velocity_(velocity) {}

  void Update() override {
    const Vec2 position = Vec2(Owner().LocalPosition()) + velocity_ * Time::Delta();
    for (const int axis : {0, 1}) {
      // Only a sprite that is heading outwards is turned. At 8.6 with a speed of 2 it flips to -2;
      // if the next step still finds it beyond 8.5, the product is negative and it flies on
      // inwards, where a second flip would keep it stuck at the edge.
      if (std::abs(position[axis]) > kFieldHalfSize[axis] && position[axis] * velocity_[axis] > 0)
        velocity_[axis] *= -1;
    }
    Owner().SetLocalPosition(Vec3(position, 0));
  }

  // Never ends. Each wake turns the flight by a quarter and keeps its speed: (3, 0) becomes (0,
  // 3).
  Routine Wander(float seconds) {
    for (;;) {
      co_await Seconds(seconds);
      velocity_ = {-velocity_.y, velocity_.x};
    }
  }

 private:
  Vec2 velocity_;
};

void BuildCrowd() {
  const auto between = [](float low, float high) { return Lerp(low, high, Renderer::Get().EffectRandom()); };
  for (int i = 0; i < kSprites; ++i) {
    const Ref<Object> object = Object::Create("Drifter");
    const Sprite picture(kPictures[i % std::size(kPictures)]);
    // Makes each picture 0.4 units wide, whatever its own size. One that is 2 wide gets a scale of
    // 0.2, and the collider's radius below is divided by it, 0.2 / 0.2 = 1, so that it comes to
    // 0.2 units in the field.
    const float scale = 0.4f / picture.WorldSize().x;
    object->SetPosition(Vec3(kFieldHalfSize * Vec2{between(-1, 1), between(-1, 1)}, 0));
    object->SetLocalScale(scale);
    object->Add<SpriteRenderer>(picture)->additive = i % 3 == 0;
    const Ref<Drifter> drifter = object->Add<Drifter>(Direction(between(0, 360)) * between(1, 4));
    // The first 200 sprites carry a collider and a routine, the next 300 a routine alone, and the
    // rest only fly.
    if (i < kColliders) object->Add<CircleCollider>()->radius = 0.2f / scale;
    if (i < kRoutines) drifter->StartRoutine(drifter->Wander(between(1, 5)));
  }
}

// The scene is built once the window and the engine exist. One frame is shown before the clock
// starts, which keeps the work of a first drawing out of the times.
void TimeFrames(benchmark::State& state, void (*build)()) {
  const auto window = OpenBenchWindow(state);
  if (!window) return;
  Engine engine;
  build();
  ShowFrame(*window);
  for (auto _ : state) {
    engine.Step();
    ShowFrame(*window);
  }
  state.counters["draw_calls"] = window->DrawCalls();
  state.counters["rss_mb"] = playtest::ResidentMegabytes();
}

void CrowdStep(benchmark::State& state) {
  Engine engine;
  BuildCrowd();
  for (auto _ : state) engine.Step();
}

// Everything of drawing but the filling of pixels.
void CrowdCompose(benchmark::State& state) {
  // The engine is not stepped, so each pass composes the same scene.
  Engine engine;
  BuildCrowd();
  for (auto _ : state) state.counters["draw_calls"] = Renderer::Get().Compose(Screen::Size()).Batches().size();
}

void CrowdFrame(benchmark::State& state) { TimeFrames(state, BuildCrowd); }

// The yardstick for memory, when it runs alone.
void EmptyFrame(benchmark::State& state) {
  TimeFrames(state, [] {});
}

// The yardstick for this machine's fill rate.
void TwoBlendedScreensFrame(benchmark::State& state) {
  TimeFrames(state, [] {
    const Ref<Object> canvas = Object::Create("Canvas");
    canvas->Add<Canvas>();
    // Half transparent, so the second image cannot simply hide the first and both have to be
    // blended.
    for (int i = 0; i < 2; ++i) canvas->Add<Image>(Sprite("fx/glow"), kWhite.WithAlpha(0.5f));
  });
}

BENCHMARK(CrowdStep)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdCompose)->Unit(benchmark::kMillisecond);
// Time spent waiting for the driver is not processor time of this thread, so the cases that show
// frames go by the wall clock.
BENCHMARK(CrowdFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TwoBlendedScreensFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dusk
