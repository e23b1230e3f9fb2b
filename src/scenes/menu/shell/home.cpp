// Home: the story cards and the offers, between two columns of round buttons and over the row that ends in Play.
#include "engine/render/camera.h"
#include "scenes/menu/shell/shell.h"
#include "scenes/shared/hooks.h"
#include "screens/home/form_home.h"
#include "screens/settings/popup_paper.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

// Lays out the home page around FormHome and fills the form's fields with the widgets it works
// with. AddHome creates the form first, because the helpers reach it through the UI manager. It
// then adds the story cards, the two slots for offers, the side columns, the bottom row and the
// notices. Locks, badges and notices are separate objects from the buttons they belong to, so they
// can be shown or hidden by themselves.
constexpr float kBottomRowY = -392;

enum class Side { Left, Right };

// Makes one round button of a side column. Both columns use the same inset of 96, so they mirror
// each other, and the pop-in is staggered by 0.04 a row.
Widget<Button> SideButton(Ref<Object> page, Side side, int row, Icon icon, const Words& words, Action action) {
  const auto button = MenuButton(page, icon, words, 122).PopIn(0.04f * row).OnClick(std::move(action));
  // Rows count down from the top: 0 lies at 336, 1 at 156, and 4 at -384, close to the bottom
  // row's height.
  const float y = 336 - 180.f * row;
  // Room for a second line, so that a long name wraps before it shrinks.
  button.Caption().FontSize(26).Size(176, 62).AlignTop().Bottom(0, -29);
  return side == Side::Left ? button.Left(96, y) : button.Right(96, y);
}

// Returns the lock and not the button, so that the form can hide the lock while the button stays.
Ref<Object> Padlock(Ref<Object> button, std::string name) {
  return Picture(button, Icon::Lock, 60).TopRight(14, 12).Named(std::move(name));
}

void AddSideButtons(const MenuScene& scene, Ref<Object> page) {
  const auto ui = scene.ui;
  const auto home = ui->formHome;
  // The row counter lives in the lambda and goes up with each call, so the order of the calls is
  // the order from top to bottom. A call put in between moves the later buttons down by one row.
  auto nextLeft = [page, row = 0](Icon icon, const Words& words, Action action) mutable {
    return SideButton(page, Side::Left, row++, icon, words, std::move(action));
  };
  home->notifyDailyMission =
      Badge(nextLeft(Icon::Missions, Key::Missions, BIND(ui, UIManager, _DailyMissionClick))).Hidden();
  home->notifi_Vip = Badge(nextLeft(Icon::Crown, Key::Vip, BIND(ui, UIManager, OpenVipPanel))).Hidden();
  nextLeft(Icon::Calendar, Key::DailyGift, BIND(ui, UIManager, OnClickOpenDailyDay));
  nextLeft(Icon::Gift, Key::Free, BIND(ui, UIManager, OpenFreeCoins)).Symbol().Rock(7, 1.8f);
  nextLeft(Icon::Video, Phrase("menu.video_gifts"), BIND(ui, UIManager, _WatchVideoAdsClick));

  auto nextRight = [page, row = 0](Icon icon, const Words& words, Action action) mutable {
    return SideButton(page, Side::Right, row++, icon, words, std::move(action));
  };
  const auto shop = nextRight(Icon::Shop, Key::Shop, BIND(ui, UIManager, OpenShopCoins));
  home->img_SaleShop = Picture(shop, Icon::Tag, 84).TopLeft(4, 10).Turn(12).Pulse(0.08f).Hidden();
  // The label is a child of the tag, so it is hidden along with it.
  home->txt_Sale = Label(home->img_SaleShop->Self(), Style::Tiny).Size(64, 32);
  home->objLockCapsule =
      Padlock(nextRight(Icon::Capsule, Key::Capsule, BIND(ui, UIManager, OpenCapsule)), "CapsuleLock");
  nextRight(Icon::Wheel, Key::Spin, BIND(ui, UIManager, OpenLuckyWheel)).Symbol().Spin(-30);
  nextRight(Icon::Trophy, Phrase("menu.leaderboard"), BIND(ui, UIManager, OpenLeaderBoard));
  nextRight(Icon::Scroll, Phrase("menu.news"), BIND(BuildUpdateNotes(scene.popups), PopupPaper, Open));
}

// Shown once the feed has named other games; the service rotates their icons on it.
void AddMoreGames(Ref<Object> page) {
  const auto button = RoundButton(page, Icon::MoreGames, 112).At(158, kBottomRowY).Hidden();
  button.OnClick([] { KS_Interface::Current->clickMoreGame(); }).Named("KS_Interface.clickMoreGame");
  const auto showWhenOffered = [button] {
    // This runs each frame, so the first test ends it cheaply once the button is showing, and the
    // icon is not set again on each frame. Current is tested before it is asked about other games,
    // as it may not exist yet.
    if (button.Self()->IsActive() || !KS_Interface::Current || !KS_Interface::Current->HasMoreGames()) return;
    button.Hidden(false);
    KS_Interface::Current->RandomIconMoregame(button.Symbol());
  };
  // The check sits on the page and not on the button, which is itself hidden while it waits to be
  // offered.
  page->Add<Redraw>(showWhenOffered, Redraw::When::EveryFrame);
}

void AddBottomRow(const MenuScene& scene, Ref<Object> page) {
  const auto home = scene.ui->formHome;
  // The row runs from -756 to 756. Hero ends at -406, Teammate reaches from -390 to 80, the button
  // for more games from 102 to 214, and Play begins at 236. A change to one width therefore means
  // moving its neighbours.
  SecondaryButton(page, Upper(Key::Hero), Icon::Hero)
      .Size(350, 120)
      .At(-581, kBottomRowY)
      .OnClick(BIND(scene.ui, UIManager, OpenFormShopHeroes));
  home->objLockTeammate = Padlock(SecondaryButton(page, Upper(Key::Teammate), Icon::Teammate)
                                      .Size(470, 120)
                                      .At(-155, kBottomRowY)
                                      .OnClick(BIND(scene.ui, UIManager, OpenFormKi)),
                                  "TeammateLock");
  AddMoreGames(page);
  // Made before Play, so that the glow lies behind the button.
  Glow(page, kGold.WithAlpha(0.45f), 0).Size(760, 300).At(496, kBottomRowY).Pulse(0.1f);
  const auto play = PrimaryButton(page, Upper(Key::Play), Icon::Swords).Size(520, 156).At(496, kBottomRowY);
  Sparkles(play.Pulse(0.025f).OnClick(BIND(home, FormHome, QuickPlay)), 170).At(190, 10);
}

void AddNotices(const MenuScene& scene, Ref<Object> page) {
  const auto home = scene.ui->formHome;
  const auto notice = Bubble(page, {}, 760, 150).At(-336, -110).PopIn().Hidden();
  home->popup_NotUnlock = notice.CaptionInto(home->txtNotUnlock).Named("NotUnlocked");

  // A week's first gift is already on show during the pause, and must not be covered.
  const auto pause = Dimmer(scene.overlay, 0).Named("GiftPause").Hidden();
  // The pause has two layers. The outer one has no shade and is what the form receives; this inner
  // one carries the shade and the gift, and can vanish while the outer one stays up.
  const auto parcel = Dimmer(pause, 0.35f);
  Rays(parcel, 440).PopIn();
  Picture(parcel, Icon::Gift, 190).PopIn().Rock(10, 0.4f);
  // The test runs later and reads the UI manager afresh, so formGiftDay may be built after home,
  // but it must exist by the time the pause is shown.
  ShowWhile(parcel, [ui = scene.ui] { return !ui->formGiftDay->IsActive(); });
  home->obj_FakeLoading = pause;
}

}  // namespace

void AddHome(MenuScene& scene) {
  const auto page = Page(scene.screens, "FormHome").Hidden();
  const auto home = scene.ui->formHome = page.Add<FormHome>();
  home->SetTabs(TabId::kHome, TabId::kTitle);
  home->isInMenu = true;
  home->canvas = scene.canvas->Get<Canvas>();
  home->currentActiveCam = scene.camera;

  // Shade along both edges keeps the buttons' captions readable over the shrines.
  Picture(page, "ui/band", 520, 0).Tint(kInk.WithAlpha(0.6f)).Left(0).FullHeight();
  Picture(page, "ui/band", 520, 0).Tint(kInk.WithAlpha(0.6f)).Right(0).FullHeight();
  AddStoryCards(scene, Row(page, 16).At(-192, 64));
  // Both slots are empty groups, one above the other. The upper one reaches from 384 down to -36
  // and the lower one from -56 to -256, which leaves a gap of 20.
  scene.moneyPackSlot = Group(page, 380, 420).At(570, 174).Named("MoneyPackSlot").PopIn(0.2f);
  scene.heroPackSlot = Group(page, 380, 200).At(570, -156).Named("HeroPackSlot").PopIn(0.25f);
  AddSideButtons(scene, page);
  AddBottomRow(scene, page);
  AddNotices(scene, page);
}

}  // namespace dusk
