/*
 * Builds a scene that lays the widget kit out in tabbed pages beside a hero card, with a top bar,
 * a bottom menu and one shared dialog. A single component holds the state: which page is shown,
 * whether the dialog is open and which skin the hero wears. The build functions create the widgets
 * and bind their clicks to that component's methods. The page table drives the tabs, so a page is
 * added by writing its build function and entering it there.
 */
#include "scenes/gallery/gallery_scene.h"

#include <array>

#include "core/scene/scene_names.h"
#include "engine/scene/scene_manager.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;

constexpr int kSkinCount = 21;

class Gallery : public Component {
 public:
  // Walks both lists with one index, so pages and highlights must have equal lengths and the same
  // order; the build loop adds one entry to each per page. An index outside the lists hides every
  // page.
  void ShowPage(int index) {
    for (int i = 0; i < std::ssize(pages); ++i) {
      pages[i]->SetActive(i == index);
      highlights[i]->SetActive(i == index);
    }
  }
  void ShowDialog(bool shown) { dialog->SetActive(shown); }
  // The counter itself is not wrapped, only the number in the skin's name: after asc_20 the
  // counter reaches 21, 21 % 21 is 0, and asc_0 comes round again.
  void NextSkin() { hero->SetSkin("asc_" + std::to_string(++skin_ % kSkinCount)); }
  // The pages are built without being hidden, so this first call is what leaves a single one on
  // show.
  void Start() override { ShowPage(0); }

  std::vector<Ref<Object>> pages;
  std::vector<Ref<Object>> highlights;
  Ref<Object> dialog;
  Ref<Skeleton> hero;

 private:
  // Zero matches the asc_0 skin that the hero card gives its figure, so the first click moves on
  // to asc_1.
  int skin_ = 0;
};

void BuildButtons(Ref<Object> page, Ref<Gallery> gallery) {
  const Action open = BIND(gallery, Gallery, ShowDialog, true);
  const auto grid = Grid(page, 3, 30).Top(0, 190);
  SecondaryButton(grid, Upper(Key::Teammate), Icon::Teammate).OnClick(open);
  VideoButton(grid, Key::WatchVideo).OnClick(open);
  TextButton(grid, Tone::Rose, Key::NoThank).OnClick(open);
  PriceButton(grid, Icon::Coin, "2.000").OnClick(open);
  PriceButton(grid, Icon::Gem, "36", Tone::Violet).OnClick(open);
  TextButton(grid, Tone::Gold, Key::Claim).Locked();

  const auto tiles = Row(page).Top(0, 440);
  RewardTile(tiles, Icon::CoinBag, "12.500");
  RewardTile(tiles, Icon::GemChest, "300");
  RewardTile(tiles, Icon::BeanPile, "x8");
  RewardTile(tiles, Icon::BoosterHp, "x5");
  RewardTile(tiles, Icon::BoosterDmg, "x5");
  Chip(RewardTile(tiles, Icon::CapsuleRare, "x1").Skin("ui/card_gold"), Key::BestDeal, 150).Top(0, -8);
  ProgressBar(page, 480).Bottom(-280, 70)->fillAmount = 0.7f;
  IconLabel(page, Icon::Power, "48.200").Width(400).Bottom(280, 70).Tint(kGold);
}

// The gallery goes unused here and in the icon page, but the parameter stays because the page
// table stores all builders under one function type.
void BuildInputs(Ref<Object> page, Ref<Gallery>) {
  const auto column = Column(page, 26).At(-290, 0);
  ChoiceBox(column, {"English", "Tiếng Việt", "Português", "Español", "日本語", "Italiano"}, 480);
  const auto toggles = Row(column, 40).Size(480, 64);
  Switch(toggles)->SetOn(true);
  Switch(toggles);
  CheckBox(toggles)->SetOn(true);
  SliderBar(column, 460)->SetValue(0.6f);
  Gauge(column, 460, 32, kRose)->SetValue(0.35f);
  TextInput(column, Key::Level, 480);

  const auto list = ScrollColumn(Inset(page, 540, 560).At(280, 0), 540, 550);
  for (const Key key : {Key::Play5Match, Key::Win10Match, Key::FirstMatchWin, Key::Tip1, Key::Tip2, Key::Tip3}) {
    const auto card = Card(list.Content(), 500, 120);
    Picture(card, Icon::Trophy, 76).Left(60, 3);
    Label(card, key).Fill(116, 12, 20, 18).AlignLeft();
  }
}

void BuildIcons(Ref<Object> page, Ref<Gallery>) {
  const auto grid = ScrollGrid(page, 1160, 590, 11).Content();
  // Counts through the enum by casting, which relies on the icons being numbered from 0 to
  // kIconCount - 1 without gaps.
  for (int icon = 0; icon < kIconCount; ++icon) Picture(grid, static_cast<Icon>(icon), 84);
}

void BuildDialog(Ref<Object> root, Ref<Gallery> gallery) {
  const Action close = BIND(gallery, Gallery, ShowDialog, false);
  // The modal, not the dialog inside it, goes into gallery->dialog, so ShowDialog hides the
  // backing along with the content. The close action serves both the dialog's own close control
  // and the claim button below.
  const auto dialog = Dialog(Modal(root).Hidden().Into(gallery->dialog), Key::Congratulations, 960, 720, close);
  Rays(dialog, 520).At(0, 70);
  Picture(dialog, Icon::CoinChest, 260).At(0, 70).Bob();
  Sparkles(dialog, 380).At(0, 70);
  Label(dialog, Key::YouHaveReceived200Coins).At(0, -130);
  PrimaryButton(dialog, Upper(Key::Claim)).Bottom(0, 110).OnClick(close);
  PointingHand(dialog).Bottom(150, 100);
}

void BuildHeroCard(Ref<Object> root, Ref<Gallery> gallery) {
  const auto card = Card(root, 420, 740).At(-620, 20).Skin("ui/card_gold").OnClick(BIND(gallery, Gallery, NextSkin));
  Glow(card, kTeal.WithAlpha(0.55f), 480).At(0, 50);
  // The figure hangs in a clipped group set 6 in from the card's edges, so a large pose is cut off
  // there and does not cover the card's frame.
  gallery->hero = Figure(Group(card).Fill(6).Clip(), "heroes/tarok", 1.7f, "asc_0").At(10, 60);
  Label(card, Upper(Key::Hero), Style::Small).Bottom(0, 116).Tint(kTeal);
  Label(card, "TAROK", Style::Title).Bottom(0, 62);
}

struct GalleryPage {
  Icon icon;
  Key title;
  void (*build)(Ref<Object> page, Ref<Gallery> gallery);
};

// The order here sets the order of the tabs and the index that ShowPage takes. The gear button in
// the top bar asks for page 1 by number, so moving the settings entry means changing that number
// as well.
constexpr std::array kPages{
    GalleryPage{Icon::Shop, Key::Shop, BuildButtons},
    GalleryPage{Icon::Gear, Key::Setting, BuildInputs},
    GalleryPage{Icon::Gift, Key::Reward, BuildIcons},
};

}  // namespace

void BuildGalleryScene() {
  const auto root = Page(CanvasRoot("Canvas"), "Gallery");
  const auto gallery = root.Add<Gallery>();
  // The widgets below may be bound to the dialog before it exists, since gallery->dialog is read
  // when a click runs ShowDialog; BuildDialog fills it at the end.
  const Action open = BIND(gallery, Gallery, ShowDialog, true);
  Backdrop(root, "Background/bg_0");

  const auto bar = TopBar(root);
  BackButton(bar).OnClick([] { Scenes::Load(kMenuScene); });
  CurrencyPill(bar, Icon::Coin, open).Right(830)->text = "12.480";
  CurrencyPill(bar, Icon::Gem, open).Right(550)->text = "36";
  CurrencyPill(bar, Icon::Bean).Right(270)->text = "8";
  RoundButton(bar, Icon::Gear).Right(68).OnClick(BIND(gallery, Gallery, ShowPage, 1));

  BuildHeroCard(root, gallery);
  const auto panel = Panel(root, 1220, 650).At(240, -28);
  const auto tabs = Row(panel).Top(0, -52);
  for (int index = 0; const GalleryPage& page : kPages) {
    const auto tab = Tab(tabs, page.title, page.icon).OnClick(BIND(gallery, Gallery, ShowPage, index++));
    gallery->highlights.push_back(tab.Highlight());
    // The new page is stored first and the stored handle is then passed to the builder. Every page
    // shares the same panel and so lies over the others until ShowPage picks one.
    page.build(gallery->pages.emplace_back(Page(panel)), gallery);
  }

  const auto menu = Row(root, 50).Bottom(-500, 114);
  Badge(MenuButton(menu, Icon::Missions, Key::Missions, 124).OnClick(open));
  MenuButton(menu, Icon::Crown, Key::Vip, 124).OnClick(open);
  MenuButton(menu, Icon::Wheel, Key::Spin, 124).OnClick(open);
  MenuButton(menu, Icon::Capsule, Key::Capsule, 124).Locked();
  Bubble(root, Key::TapHere, 340, 96).Bottom(200, 100).Bob();
  PrimaryButton(root, Upper(Key::Play)).Size(440, 144).Bottom(630, 100).Pulse(0.02f).OnClick(open);
  BuildDialog(root, gallery);
}

}  // namespace dusk
