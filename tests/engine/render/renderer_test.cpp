/*
 * Draws small scenes and checks both the order and transform each graphic is given and the pixels
 * that come out. Probes cover the first: Compose runs without a window, and they log their names
 * and keep the list's state. The pixel tests draw into an offscreen window and read the picture
 * back, comparing points just inside and outside an edge. Reference units, world units and pixels
 * differ, so the expected points depend on the window's size.
 */
#include "engine/render/renderer.h"

#include "engine/platform/scene_resolution.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

// Notes how it was asked to draw.
struct Probe : Graphic {
  explicit Probe(std::string& log) : drawn(log) {}
  void Draw(DrawList& list) override {
    drawn += Owner().name;
    state = list.state;
  }

  std::string& drawn;
  // A copy from the latest Draw; it stays as it was while the probe is not drawn.
  DrawList::State state;
};

class RendererTest : public EngineTest {
 protected:
  Ref<Probe> AddProbe(std::string name, Ref<Object> parent = nullptr, int order = 0) {
    const Ref<Probe> probe = Object::Create(std::move(name), parent)->Add<Probe>(drawn_);
    probe->sortingOrder = order;
    return probe;
  }
  static Ref<Object> AddCanvas(int order = Canvas::kFrontOrder) {
    return Object::Create("Canvas")->Add<Canvas>(order)->Self();
  }
  // The log is cleared first, so the result names one pass. It is a reference to the log, and the
  // next call overwrites it. A blend of 0.5 asks for a picture halfway between the last two steps.
  const std::string& Draw(float blend = 1) {
    drawn_.clear();
    Renderer::Get().Compose(Screen::Size(), blend);
    return drawn_;
  }

 private:
  std::string drawn_;
};

// The names spell the expected order, while the objects are made in another. The layer outranks
// the sorting order, so "a" comes first in spite of its 50. The canvas at -1 precedes the world,
// the deeper "c" precedes "d", and order 1 puts "e" after both. Within the front canvas the orders
// 9 and -9 change nothing: parent, child, then sibling.
TEST_F(RendererTest, OrdersTheWorldByLayerOrderAndDepthAndACanvasByHierarchy) {
  const Ref<Object> hud = AddCanvas();
  AddProbe("g", AddProbe("f", hud, 9)->Self(), -9);
  AddProbe("h", hud);
  AddProbe("e", nullptr, 1);
  AddProbe("d");
  AddProbe("c")->Self()->SetPosition({0, 0, 3});
  AddProbe("b", AddCanvas(-1));
  AddProbe("a", nullptr, 50)->sortingLayer = "Background";

  // None of these three may add its name: an inactive object, a disabled component, and one under
  // a group with zero alpha.
  AddProbe("inactive")->Self()->SetActive(false);
  AddProbe("disabled")->SetEnabled(false);
  AddProbe("faded", hud)->Self()->Add<CanvasGroup>()->alpha = 0;
  EXPECT_EQ(Draw(), "abcdefgh");
}

// With nothing drawn before, the first picture shows 1 itself, not 0.5. From 1 to 2 it shows 1.5.
// The 7 units from 2 to -5 count as a jump, so nothing is blended.
TEST_F(RendererTest, DrawsBetweenStepsButNotAcrossAJumpOrAnAbsence) {
  const Ref<Probe> probe = AddProbe("p");
  const auto halfwayTo = [&](float x) {
    probe->Self()->SetPosition({x, 0, 0});
    Frames(1);
    Draw(0.5f);
    return Canvas::ScreenToWorld(probe->state.toScreen.origin).x;
  };
  EXPECT_NEAR(halfwayTo(1), 1, 1e-4);
  EXPECT_NEAR(halfwayTo(2), 1.5f, 1e-4);
  EXPECT_NEAR(halfwayTo(-5), -5, 1e-4);
  probe->SetEnabled(false);
  // Its result is ignored; the call lets a step pass while the probe is disabled. After that
  // absence the probe appears at -4, not at -4.5.
  halfwayTo(-5);
  probe->SetEnabled(true);
  EXPECT_NEAR(halfwayTo(-4), -4, 1e-4);
}

TEST_F(RendererTest, TiltingTheCameraShiftsTheWorldButNoCanvas) {
  const Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
  camera->Self()->SetPosition({0, 0, -10});
  camera->Self()->SetEulerAngles({0, 6, 0});
  const Ref<Probe> fighter = AddProbe("f"), widget = AddProbe("w", AddCanvas());
  Draw();
  // The camera turns about a point 10 units in front of the probe's plane, at 72 pixels to the
  // unit, so the probe moves by 720 * sin(6°), about 75 pixels, to about 565. The sine stands
  // without a division by depth, as there is no perspective.
  EXPECT_NEAR(fighter->state.toScreen.origin.x, 640 - 72 * 10 * std::sin(6 * kDegToRad), 0.01);
  EXPECT_EQ(widget->state.toScreen.origin, Vec2(640, 360));
  EXPECT_LT(glm::distance(camera->WorldToScreenPoint(camera->ScreenToWorldPoint({100, 200}, 7)), Vec2(100, 200)), 0.01);
}

TEST_F(RendererTest, PaintsBlendedClippedAndFilledImagesWithoutADisplay) {
  const Ref<Object> canvas = AddCanvas();
  const auto add = [](Ref<Object> parent, Vec2 position, Vec2 size, Color color) {
    const Ref<Object> object = Object::Create("Image", parent);
    object->SetAnchoredPosition(position);
    object->SetSize(size);
    return object->Add<Image>(Sprite(), color);
  };
  add(canvas, {0, 0}, Canvas::kReferenceSize, Color::Hex(0x0000ff));
  // Red added to the blue behind it gives magenta; blended in the ordinary way it would hide the
  // blue.
  add(canvas, {-600, 300}, Vec2(200), Color::Hex(0xff0000))->additive = true;
  const Ref<Object> mask = add(canvas, {-600, -300}, Vec2(100), kClear)->Self();
  // The mask's own image is clear, yet it still cuts its child to 100 units. The point at x = -500
  // lies within the child's 400 but outside the mask, so it stays blue.
  mask->Add<Mask>();
  add(mask, {0, 0}, Vec2(400), Color::Hex(0x00ff00));
  const Ref<Image> dial = add(canvas, {300, 0}, Vec2(400), kWhite);
  dial->fill = Image::Fill::Radial;
  // Three quarters of the dial leave its upper left quarter open, where the blue shows through.
  dial->fillAmount = 0.75f;

  Window window({.offscreen = true});
  Renderer::Get().Draw(window);
  const Bitmap picture = window.ReadPicture();
  const std::pair<glm::ivec2, std::uint32_t> expected[] = {{{-600, 300}, 0xff00ff},  {{-600, -300}, 0x00ff00},
                                                           {{-500, -300}, 0x0000ff}, {{400, 100}, 0xffffff},
                                                           {{200, -100}, 0xffffff},  {{200, 100}, 0x0000ff}};
  for (const auto& [at, color] : expected) {
    // The canvas has 1.5 units to the pixel and y up, while rows run down: (-600, 300) is column
    // 240, row 160. The mask drops the alpha byte.
    EXPECT_EQ(picture.Row(360 - at.y * 2 / 3)[640 + at.x * 2 / 3] & 0xffffff, color) << at.x << ", " << at.y;
  }
}

// On software GL the scene of so large a window is drawn smaller and stretched, under an interface at full size.
TEST_F(RendererTest, AWindowLargerThanThePictureShowsTheSceneWholeAndTheInterfaceSharp) {
  const Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
  camera->Self()->SetPosition({0, 0, -10});
  camera->backgroundColor = Color::Hex(0x0000ff);
  const Ref<Object> block = Object::Create("Block");
  block->Add<SpriteRenderer>(Sprite::White())->color = Color::Hex(0xff0000);
  block->SetPosition({-5, 2, 0});
  // A scale of 100 is one unit here, so the block spans x from -9 to -1 and y from 0 to 4. At 108
  // pixels to the unit that is rows 108 to 539, and columns from the left edge to 851.
  block->SetLocalScale({800, 400, 1});
  const Ref<Object> badge = Object::Create("Badge", AddCanvas());
  badge->SetAnchoredPosition({600, 0});
  badge->SetSize(Vec2(400));
  badge->Add<Image>(Sprite(), Color::Hex(0x00ff00));

  Window window({.width = 1920, .height = 1080, .offscreen = true});
  Renderer::Get().Draw(window);
  const Bitmap picture = window.ReadPicture();
  ASSERT_EQ(picture.width, 1920);
  // The canvas matches this window pixel for pixel, so the badge fills columns 1360 to 1759 from
  // row 340 on. Neighbouring points must differ completely, which a stretched interface would
  // blur.
  const std::pair<glm::ivec2, std::uint32_t> expected[] = {
      {{400, 200}, 0xff0000},  {{400, 800}, 0x0000ff},  {{1360, 540}, 0x00ff00}, {{1359, 540}, 0x0000ff},
      {{1759, 341}, 0x00ff00}, {{1760, 341}, 0x0000ff}, {{1759, 339}, 0x0000ff}};
  for (const auto& [at, color] : expected) EXPECT_EQ(picture.Row(at.y)[at.x] & 0xffffff, color) << at.x << ", " << at.y;
}

// On software GL, while pictures run long, the scene is drawn into part of the stage and stretched over the window.
// Elsewhere the scene stays sharp, since a graphics card does not pay by the pixel as software GL does.
TEST_F(RendererTest, PicturesThatRunLongShrinkTheSceneOnSoftwareGlButNotTheInterfaceUntilThereIsRoomAgain) {
  const Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
  camera->Self()->SetPosition({0, 0, -10});
  camera->backgroundColor = Color::Hex(0x0000ff);
  const auto block = [](Vec2 position, Vec2 size) {
    const Ref<Object> object = Object::Create("Block");
    object->Add<SpriteRenderer>(Sprite::White())->color = Color::Hex(0xff0000);
    object->SetPosition({position, 0});
    object->SetLocalScale({size, 1});
  };
  // At 72 pixels to the unit: the top right quarter, up to the window's edges, and a line one pixel wide at x = 200.
  block({640 / 144.f, 2.5f}, Vec2(640, 360) / 0.72f);
  // Its centre is 439.5 pixels left of column 640, so it fills column 200 exactly and is pure red
  // at full size.
  block({-439.5f / 72, 0}, Vec2(1, 720) / 0.72f);
  const Ref<Object> badge = Object::Create("Badge", AddCanvas());
  badge->SetAnchoredPosition({600, 0});
  badge->SetSize(Vec2(300));
  badge->Add<Image>(Sprite(), Color::Hex(0x00ff00));

  Window window({.offscreen = true});
  const auto show = [&] {
    Renderer::Get().Draw(window);
    return window.ReadPicture();
  };
  const auto at = [](const Bitmap& picture, int x, int y) { return picture.Row(y)[x] & 0xffffff; };
  ASSERT_EQ(at(show(), 200, 100), 0xff0000u);
  // The times are handed in rather than measured, so shrinking does not depend on the machine's
  // speed.
  for (int i = 0; i < SceneResolution::kLongPicturesToShrink; ++i) {
    window.NoteDrawing(2 * SceneResolution::kBudgetMilliseconds);
  }

  const Bitmap shrunk = show();
  // The window may draw on either kind of GL, so the checks compare with this flag: without
  // software GL the share must stay 1 and the line pure red.
  const bool shrinks = window.DrawsInSoftware();
  EXPECT_EQ(window.SceneShare() < 1, shrinks);
  EXPECT_EQ(at(shrunk, 200, 100) != 0xff0000u, shrinks) << "whether the line is softened";
  // The scene must still reach the window's edges and keep its quarter in place. The badge, 200
  // pixels wide here, must end sharply between columns 939 and 940 and between 1139 and 1140.
  const std::pair<glm::ivec2, std::uint32_t> expected[] = {
      {{1279, 0}, 0xff0000},   {{1279, 300}, 0xff0000}, {{1279, 420}, 0x0000ff}, {{0, 719}, 0x0000ff},
      {{940, 300}, 0x00ff00},  {{939, 300}, 0xff0000},  {{1139, 459}, 0x00ff00}, {{1140, 459}, 0x0000ff},
      {{1139, 460}, 0x0000ff}, {{600, 100}, 0x0000ff}};
  for (const auto& [point, color] : expected)
    EXPECT_EQ(at(shrunk, point.x, point.y), color) << point.x << ", " << point.y;

  // Three times the run that one growth needs, so the share can climb back by more than one step.
  for (int i = 0; i < 3 * SceneResolution::kRoomyPicturesToGrow; ++i) window.NoteDrawing(1);
  EXPECT_EQ(at(show(), 200, 100), 0xff0000u);
  EXPECT_EQ(window.SceneShare(), 1);
}

TEST_F(RendererTest, ParticlesBurstThenStreamThenDieOut) {
  const Ref<ParticleSystem> sparks = Object::Create("Sparks")->Add<ParticleSystem>();
  sparks->burst = 10;
  sparks->rate = 60;
  sparks->duration = 0.5f;
  Play(0.75f);
  // The burst gives 10 and half a second at 60 a second gives 30 more. Emission has ended by now,
  // but none has died yet; the one of slack covers frame rounding.
  EXPECT_NEAR(sparks->Count(), 40, 1);
  Play(1);
  EXPECT_FALSE(sparks->IsPlaying());
}

// Each case builds an engine with its own screen. At 1024 by 768 the width has the smaller ratio,
// 1024 / 1920, so the height grows to 1440; at 1600 by 720 the height has it, and the width grows
// to 2400.
TEST(CanvasTest, CoversTheViewAndIsNeverSmallerThanItsReference) {
  const std::pair<Vec2, Vec2> cases[] = {
      {{1280, 720}, {1920, 1080}}, {{1024, 768}, {1920, 1440}}, {{1600, 720}, {2400, 1080}}};
  for (const auto& [screen, size] : cases) {
    const Engine engine({.width = ToInt(screen.x), .height = ToInt(screen.y)});
    const Ref<Canvas> canvas = Object::Create("Canvas", nullptr, false)->Add<Canvas>();
    EXPECT_LT(glm::distance(canvas->Size(), size), 0.01);
    canvas->SetMatchWidthOrHeight(1);
    EXPECT_NEAR(canvas->Size().y, 1080, 0.01);
    // The view is 10 units high whatever the screen, so its top is at 5 and its right edge at 5
    // times the aspect.
    EXPECT_LT(glm::distance(canvas->Self()->WorldRect().max, Vec2(5 * screen.x / screen.y, 5)), 0.001);
  }
}

}  // namespace
}  // namespace dusk
