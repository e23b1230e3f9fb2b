// The gifts for passing story levels, and the home screen's button that leads to them.
#include "scenes/menu/store/menu_store.h"
#include "scenes/shared/heroes/hero_looks.h"
#include "scenes/shared/redraw.h"
#include "shop/packs/form_pass_lv_pack.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

constexpr Vec2 kCellSize{144, 190};

// Centres are 156 apart, which leaves 12 between cells 144 wide: column 0 lies at -616 and column
// 9 at 788.
float ColumnX(int column) { return -616 + 156 * static_cast<float>(column); }

// The id counts through both rows, and its remainder gives the column. With ten gifts in a row, id
// 13 is column 3 of the second row, at x = -148.
FormPassLvPack::Cell BuildCell(Ref<FormPassLvPack> form, Ref<Object> panel, int id, float y) {
  const auto card = Card(panel, kCellSize.x, kCellSize.y).Skin("ui/card_light");
  card.At(ColumnX(id % FormPassLvPack::kGiftsPerRow), y).OnClick(BIND(form, FormPassLvPack, ReceiveGift, id));
  const auto shine = Picture(card, "ui/card_gold").Fill();
  Rays(shine, 170).At(0, 26);
  Badge(shine);
  // Braced initialisers run from left to right, so this order is also the stacking order: the veil
  // dims the amount and the currency, while the check and the lock stay clear above it. The shine
  // was built earlier to lie beneath them all.
  return {.amount = Label(card, Style::Strong).FontSize(32).Tint(kCream).Bottom(0, 42),
          .currency = Picture(card, Icon::Coin, 88).At(0, 26),
          .veil = Plate(card, kInk.WithAlpha(0.45f), 0, 0).Fill(3),
          .check = Picture(card, Icon::Check, 96).At(0, 22),
          .lock = Picture(card, Icon::Lock, 52).TopRight(28, 32),
          .shine = shine};
}

// The rows are 210 apart, which leaves 20 between cells 190 high.
void AddRow(Ref<FormPassLvPack> form, Ref<Object> panel, int row) {
  const float y = row == 0 ? 20 : -190;
  Picture(panel, kHeroLooks[row].Portrait(0), 150).At(-780, y);
  for (int column = 0; column < FormPassLvPack::kGiftsPerRow; ++column) {
    const int id = row * FormPassLvPack::kGiftsPerRow + column;
    (row == 0 ? form->lst_ObjHero1 : form->lst_ObjHero2).push_back(BuildCell(form, panel, id, y));
  }
}

}  // namespace

void AddPassLevelPack(const MenuScene& scene) {
  using enum FormPassLvPack::TypePack;
  const auto root = Modal(scene.popups, "FormPassLvPack").Hidden();
  const auto form = root.Add<FormPassLvPack>();
  form->stt_ImgCost = {SpriteOf(Icon::Coin), SpriteOf(Icon::Gem)};
  const auto panel = Panel(root, 1800, 820).At(0, -20).PopIn();
  form->txt_Caption = Ribbon(panel, {}, 1240).Top(0, 10);
  CloseButton(panel).TopRight(22, 22).OnClick(BIND(form, FormPassLvPack, Close));

  const auto tabs = Row(panel).At(0, 276);
  for (const auto track : {Beginner, Master}) {
    const auto tab = track == Master ? Tab(tabs, Phrase("store.master"), Icon::Crown)
                                     : Tab(tabs, Phrase("store.beginner"), Icon::Star);
    form->lst_TabLight.push_back(tab.Width(380).OnClick(BIND(form, FormPassLvPack, OpenTrack, track)).Highlight());
  }

  Label(panel, Key::Level, Style::Small).Tint(kMuted).Width(150).At(-780, 172);
  // The rail runs from the centre of column 0 to that of column 9, 1404 long around x = 86. It is
  // added before the round level marks so that they sit on it.
  Plate(panel, kEdge, ColumnX(9) - ColumnX(0), 8).At((ColumnX(0) + ColumnX(9)) / 2, 172);
  for (int column = 0; column < FormPassLvPack::kGiftsPerRow; ++column) {
    form->lst_txtLevel.push_back(
        Label(Picture(panel, "ui/round", 84).At(ColumnX(column), 172), Style::Strong).At(0, 2));
  }
  for (const int row : {0, 1}) AddRow(form, panel, row);
  Label(panel, Phrase("store.pass_hint"), Style::Small).Tint(kMuted).Bottom(0, 68);

  const auto button = SecondaryButton(scene.moneyPackSlot, Phrase("store.level_gifts"), Icon::Gift).Size(380, 82);
  const auto notice = Badge(button.Bottom(0, 41).OnClick(BIND(form, FormPassLvPack, OpenCurrentTrack)));
  // Captures the badge by value, since it runs long after this function returns. It is used twice:
  // by the button's Redraw, and when the form closes, as gifts may have been taken while it was
  // open.
  const auto showNotice = [notice] { notice.Hidden(!FormPassLvPack::HasGiftWaiting()); };
  button.Add<Redraw>(showNotice);
  form->onClosed = showNotice;
}

}  // namespace dusk
