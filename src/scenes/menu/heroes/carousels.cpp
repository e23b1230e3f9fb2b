// The hero shop's wheel of heroes and its curved list of levels.
#include "engine/anim/animator.h"
#include "scenes/menu/heroes/heroes.h"
#include "scenes/shared/heroes/hero_stage.h"
#include "scenes/shared/rewards/celebration.h"
#include "shop/heroes/carousel/lookattest.h"
#include "shop/heroes/carousel/s_scroll_view.h"
#include "shop/heroes/carousel/scroll_position_controller.h"
#include "shop/heroes/form_shop_heroes.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

// Stands outside kHeroLooks, which covers the playable heroes; LookAt returns it for positions
// from kPlayableHeroCount on.
constexpr HeroLook kSefirLook{5, "sefir", kViolet};
constexpr float kWheelRadiusPixels = 350;
constexpr float kWheelTiltDegrees = 29;  // Lifts the heroes at the back over the one in front.
constexpr float kListHeightPixels = 960;
constexpr float kCellsInView = 7;

const HeroLook& LookAt(int position) { return position < kPlayableHeroCount ? kHeroLooks[position] : kSefirLook; }

// A sideways swipe across the heroes turns the wheel.
class WheelSwipe : public PointerHandler {
 public:
  explicit WheelSwipe(Ref<FormShopHeroes> shop) : shop_(shop) {}

  // Takes the drag only when it runs more sideways than up or down: a travel of (30, 10) is taken,
  // while (10, 30) and an even (10, 10) are left alone.
  bool TakesDrag(Vec2 travel) const override { return std::abs(travel.x) > std::abs(travel.y); }
  void OnBeginDrag(const PointerEvent& event) override {
    // Acts once, when the drag begins, so one swipe moves one hero however far it goes. Dragging
    // left, say from x 500 to 470, brings the next hero, and dragging right the previous one.
    event.position.x < event.pressPosition.x ? shop_->NextCharacter() : shop_->PrevCharacter();
  }

 private:
  Ref<FormShopHeroes> shop_;
};

Ref<lookattest> BuildModel(Ref<Object> wheel, int position, Ref<Object> front) {
  const HeroLook& look = LookAt(position);
  const auto seat = Group(wheel).Named(look.art);
  const float angle = static_cast<float>(position) * FormShopHeroes::kDegreesPerHero;
  // Turns a point at the front of the wheel about the vertical axis by the hero's share of the
  // circle. Position 0 has angle 0 and lands on (0, 0, -350), the same point that AddHeroWheel
  // gives to the front marker.
  seat->SetLocalPosition(Euler({0, -angle, 0}) * Vec3(0, 0, -kWheelRadiusPixels));

  const auto model = seat.Add<lookattest>();
  model->char_ID = position;
  model->target = front;
  // The diameter, 700, is the greatest distance a seat can have from the front marker, reached
  // when it is right across the wheel.
  model->wheelDiameter = 2 * kWheelRadiusPixels;
  model->audioSource = AddSound(seat, "sound/carousel");
  model->Effect = Group(seat).PopIn();
  Halo(model->Effect, 480, look.light).At(0, 20);
  RuneFloor(model->Effect, look.light, 330).At(0, -170);
  RisingMotes(model->Effect, look.light, 300, 300);
  model->skeletonAnim = Figure(seat, look.Rig(), 1.25f, "asc_0", lookattest::kStance);
  return model;
}

// Gives one row per hero with exactly maxCells entries. A level without a portrait of its own gets
// the hero's mask instead of being skipped, so the index in a row remains the level.
std::vector<std::vector<Sprite>> LevelPortraits(const SnapScrollManager& counts) {
  std::vector<std::vector<Sprite>> portraits(FormShopHeroes::kHeroCount);
  for (int position = 0; position < FormShopHeroes::kHeroCount; ++position) {
    const HeroLook& look = LookAt(position);
    for (int level = 0; level < counts.maxCells[position]; ++level) {
      portraits[position].emplace_back(Sprite::Exists(look.Portrait(level)) ? look.Portrait(level) : look.Mask());
    }
  }
  return portraits;
}

Ref<SScrollViewCell> BuildCell(Ref<Object> list, const SnapScrollManager& counts) {
  const auto card = Card(list, 380, 150).Hidden();
  const auto cell = card.Add<SScrollViewCell>();
  card.FaceInto(cell->image).OnClick(BIND(cell, SScrollViewCell, OnPressedCell));
  cell->lstSpr = {Sprite("ui/card_gold"), Sprite("ui/card")};
  cell->lstSprHero = LevelPortraits(counts);
  cell->img_Hero = Picture(card, {}, 126).Left(80, 2);
  cell->img_Lock = Picture(card, Icon::Lock, 56).Left(128, -34);
  cell->message = Label(card, Style::Heading).Width(200).Right(118, 2);
  return cell;
}

// Along the track a cell comes down an arc that bulges towards the heroes, and is largest at its middle.
Ref<Animator> AddCurve(Ref<Object> list, Ref<Object> card) {
  // The curve moves, scales and fades this holder and not the card, which leaves the card's own
  // position and scale alone.
  const auto holder = Group(list);
  card->SetParent(holder);
  const auto fade = holder.Add<CanvasGroup>();
  const auto animator = card->Add<Animator>();
  const auto place = [=](float t) {
    // The angle runs from 65 degrees at t = 0 through 0 to -65 at t = 1. At the middle way is (1,
    // 0), so the cell stands at (40, 0) in full size; at either end way.x is about 0.42, which
    // puts it near x -156 at a scale of about 0.47.
    const Vec2 way = Direction((0.5f - t) * 130);
    holder.At(way.x * 340 - 300, way.y * 520).Scale(0.35f + 0.65f * way.x * way.x);
    // The 0.42 lies just under the cosine of 65 degrees, so a cell is all but invisible at both
    // ends of the track. It is opaque once way.x passes about 0.75.
    fade->alpha = Clamp01((way.x - 0.42f) * 3);
  };
  animator->AddState(SScrollViewCell::kScrollState, {.sample = place});
  return animator;
}

}  // namespace

void AddHeroWheel(Ref<Object> page, Ref<FormShopHeroes> shop) {
  Group(page, 920, 760).At(0, 40).Add<WheelSwipe>(shop);
  shop->obj_Charpanel = Group(page).Named("HeroWheel").At(0, 110).Hidden();
  shop->obj_Charpanel->SetLocalEulerAngles({-kWheelTiltDegrees, 0, 0});
  const auto wheel = Group(shop->obj_Charpanel);
  // The marker is a sibling of the wheel and not its child, so turning the wheel carries the
  // heroes past it while it stays at the front.
  const auto front = Group(shop->obj_Charpanel);
  front->SetLocalPosition({0, 0, -kWheelRadiusPixels});
  for (int position = 0; position < FormShopHeroes::kHeroCount; ++position) {
    shop->lst_Look.push_back(BuildModel(wheel, position, front));
  }
}

Ref<Object> AddLevelList(Ref<Object> page, Ref<FormShopHeroes> shop) {
  const auto list = Group(page, 460, kListHeightPixels).Left(240, -52).Named("LevelList");
  const auto controller = list.Add<ScrollPositionController>();
  controller->scrollSensitivity = 5.8f;
  shop->scroll = list.Add<SScrollView>();
  shop->scroll->scrollPositionController = controller;
  // The divisor is a float, so this gives about 0.143; with an integer 7 the division would yield
  // 0.
  shop->scroll->cellInterval = 1 / kCellsInView;
  // Needs lst_Look filled, so AddHeroWheel has to run first. The copy overwrites existing elements
  // and does not grow the target, which must already have room for kPlayableHeroCount models.
  std::copy_n(shop->lst_Look.begin(), kPlayableHeroCount, shop->scroll->models.begin());
  shop->snapScrollManager = list.Add<SnapScrollManager>();
  shop->snapScrollManager->scrollView = shop->scroll;
  // Cells are made when the scroll view asks for them, and the level counts are read at that time
  // and not here. The lambda holds its own handle to the counts, so they must be assigned before
  // this line.
  shop->scroll->makeCell = [list, counts = shop->snapScrollManager] {
    const auto cell = BuildCell(list, *counts);
    cell->animator = AddCurve(list, cell->Self());
    return cell;
  };
  const auto centre = list.Add<CheckCenter>();
  centre->scroll = controller;
  centre->scrollView = shop->scroll;
  return list;
}

}  // namespace dusk
