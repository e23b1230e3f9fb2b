// The home screen's carousel of money packs.
#include "engine/anim/tween_animation.h"
#include "scenes/menu/store/menu_store.h"
#include "scenes/shared/store/pack_looks.h"
#include "scenes/shared/store/store.h"
#include "screens/home/form_home.h"
#include "screens/ui_manager.h"
#include "shop/packs/ui_pack.h"

namespace dusk {
using namespace kit;
namespace {

constexpr Vec2 kCardSize{380, 326};

// One pack number selects the click target, the art, the name, the type and the percentage, so the
// tables behind them must list the packs in the same order. The card starts hidden, and its
// ObjectPack is what the carousel keeps.
Ref<ObjectPack> BuildCard(Ref<Object> parent, Ref<UIManager> ui, int pack) {
  const auto card =
      Card(parent, kCardSize.x, kCardSize.y).Skin("ui/card_gold").OnClick(BIND(ui, UIManager, OpenPack, pack));
  PackArt(Group(card).Fill(6).Clip(), pack, 0.43f).At(0, 36);
  Label(card, Upper(LookOfPack(pack).name), Style::Strong).FontSize(32).Tint(kGold).Width(340).Bottom(0, 58);
  const auto object = card.Hidden().Add<ObjectPack>();
  object->Type = kPackTypes[pack];
  object->percent = ExtraPercent(pack);
  object->txtExtraPercent = ExtraBurst(card, 124).TopLeft(52, 48);
  return object;
}

// The arrow keeps nudging the way that it leads.
Ref<TweenAnimation> Nudge(Widget<Button> arrow, float direction) {
  const auto tween = arrow.Add<TweenAnimation>();
  tween->seconds = 0.5f;
  tween->ease = Ease::InOutSine;
  tween->loops = Tween::kForever;
  tween->loopType = LoopType::Yoyo;
  // Sets the position outright, so it replaces any placed earlier. For the left arrow, with
  // direction -1, x runs from -146 to -154, and the yoyo loop brings it back.
  tween->apply = [arrow, direction](float t) { arrow.At(direction * (146 + 8 * t), 0); };
  return tween;
}

}  // namespace

// Needs formHome to exist already, since the carousel is stored in it. Cards and dots are pushed
// in pack order, so the same index finds a card and its dot.
void AddPackCarousel(const MenuScene& scene) {
  const auto root = Group(scene.moneyPackSlot, kCardSize.x, kCardSize.y).Top(0, kCardSize.y / 2).Named("UIPack");
  const auto carousel = scene.ui->formHome->UIPack = root.Add<UIPack>();
  for (int pack = 0; pack < kPackCount; ++pack) carousel->lstPack.push_back(BuildCard(root, scene.ui, pack));

  carousel->sprDotOn = Sprite("packs/dot_on");
  carousel->sprDotOff = Sprite("packs/dot_off");
  const auto dots = Row(root, 8).Bottom(0, 26);
  for (int pack = 0; pack < kPackCount; ++pack) carousel->lstDot.push_back(Picture(dots, carousel->sprDotOff));

  // The arrows come after the cards because they lie within the card's width and have to stay on
  // top of it.
  const auto previous = RoundButton(root, Icon::Back, 72).OnClick(BIND(carousel, UIPack, _PreviousPackClick));
  const auto next = RoundButton(root, Icon::Next, 72).OnClick(BIND(carousel, UIPack, _NextPackClick));
  carousel->btnPreviousTween = Nudge(previous.Into(carousel->btnPrevious), -1);
  carousel->btnNextTween = Nudge(next.Into(carousel->btnNext), 1);
}

}  // namespace dusk
