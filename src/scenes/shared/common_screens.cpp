/*
 * Builds widget trees under a given parent and wires their parts into a controller component on
 * the same page, which the caller gets back. The pages start hidden, and showing them is left to
 * others. AddLoadingPanel is the shared piece: it has no controller and returns its widgets, which
 * BuildLoadingScreen stores in its form. Two screens also read outside state while they live: the
 * message popup looks for store notices, and the loading screen's hero follows the selection in
 * ConfigManager.
 */
#include "scenes/shared/common_screens.h"

#include "engine/render/particle_system.h"
#include "engine/store/notices.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/panel_mover.h"
#include "match/game_manager.h"
#include "match/result/form_end_game.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "scenes/shared/heroes/hero_looks.h"
#include "scenes/shared/hooks.h"
#include "screens/form_loading.h"
#include "screens/form_tab.h"
#include "screens/notices/form_notifi_achie.h"
#include "screens/popup_infor.h"
#include "screens/ui_manager.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

// The selected hero, flying towards the fight.
void AddTraveller(Ref<Object> page) {
  // Streaks start beyond the right edge and run straight left. Even the slowest covers 1500 * 1.7
  // = 2550 units in its life.
  const auto wind = Group(page).Right(-150, 130).Add<ParticleSystem>();
  wind->sprite = Sprite("fx/speed_line");
  wind->area = {0, 620};
  wind->direction = 180;
  wind->spread = 0;
  wind->rate = 12;
  wind->speed = {1500, 2600};
  wind->life = 1.7f;
  wind->size = {200, 460};
  wind->startColor = kCream.WithAlpha(0.5f);
  // Fills the page with streaks from the first frame, where it would otherwise open on still air.
  wind->prewarm = true;

  const auto halo = Glow(page, kTeal, 620).At(0, 150).Pulse(0.08f);
  // The first hero's rig is only a starting value, which the redraw below replaces with the
  // selected one.
  const auto figure = Figure(page, kHeroLooks.front().Rig(), 1.9f, {}, "move_up").At(0, 130).Turn(-22).Bob(16, 1.6f);
  page->Add<Redraw>([=] {
    // IndexHero counts from 1. Clamping before the subtraction keeps the index inside the table: 0
    // gives entry 0, and 7 with four heroes gives entry 3.
    const HeroLook& look = kHeroLooks[std::clamp<int>(ConfigManager::instance->IndexHero, 1, kHeroLooks.size()) - 1];
    figure->SetRig(look.Rig());
    figure->SetSkin(look.Skin());
    halo.Tint(look.light.WithAlpha(0.5f));
  });
}

// A fight is not interrupted: the news waits for its result.
void ShowStoreNotice(Ref<PopupInfor> popup) {
  const Ref<GameManager> match = GameManager::instance;
  // A menu controller means no fight is on; in battle the result form has to be open.
  const bool isCalm = UIManager::instance || (match && IsOpen(match->formEndGame));
  // Both checks come before TakeNotice, so no notice is taken while there is nowhere to show it.
  if (!isCalm || popup->Self()->IsActive()) return;
  const auto notice = Prefs::TakeNotice();
  if (!notice) return;
  // Notices are told apart by how their text begins, and one that matches neither known beginning
  // is reported as a failed save.
  if (notice->starts_with(kDamagedNotice)) {
    popup->Show(Tr(Phrase("menu.save_damaged")));
  } else {
    popup->Show(Tr(notice->starts_with(kRefusedNotice) ? Phrase("menu.save_refused") : Phrase("menu.save_failed")));
  }
}

}  // namespace

Ref<FormTab> BuildTopBar(Ref<Object> parent, Ref<UIManager> ui) {
  const auto page = Page(parent, "FormTab").Hidden();
  const auto form = page.Add<FormTab>();
  form->isSet = true;
  form->uimanager = ui;

  // The controller decides the bar's shape: with one, each balance opens its own shop tab and the
  // gear appears; without one, btnSetting is not assigned here.
  const auto bar = TopBar(page);
  form->btnBack = BackButton(bar).OnClick(BIND(form, FormTab, OnClickBack));
  // The battle's bar only shows with the shop, so its balances lead nowhere.
  const auto balance = [&](Icon icon, int shopTab) {
    const auto pill = ui ? CurrencyPill(bar, icon, BIND(form, FormTab, OpenShop, shopTab)) : CurrencyPill(bar, icon);
    return pill.Width(shopTab == FormTab::kCoinsTab ? 320 : 260);
  };
  form->txt_coins = balance(Icon::Coin, FormTab::kCoinsTab).Right(856);
  form->txt_Gems = balance(Icon::Gem, FormTab::kGemsTab).Right(546);
  form->txt_beans = balance(Icon::Bean, FormTab::kBeansTab).Right(266);
  if (ui) form->btnSetting = RoundButton(bar, Icon::Gear).Right(68).OnClick(BIND(ui, UIManager, OpenSettingGame));
  return form;
}

Ref<PopupInfor> BuildMessagePopup(Ref<Object> parent) {
  const auto root = Modal(parent, "PopupInfor").Hidden();
  const auto popup = root.Add<PopupInfor>();
  const auto panel = Dialog(root, Phrase("menu.message"), 960, 540);
  popup->txtInfor = Label(panel, Style::Strong).Size(820, 250).At(0, 42);
  popup->btnOk = PrimaryButton(panel, Upper(Key::Ok)).Bottom(0, 104).OnClick(BIND(popup, PopupInfor, OnClickOk));
  // The check hangs on the parent because the popup itself is hidden just when a notice has to
  // open it.
  WhileShown(parent, [popup] { ShowStoreNotice(popup); });
  return popup;
}

LoadingPanel AddLoadingPanel(Ref<Object> parent) {
  const auto panel = Panel(parent, 1400, 230).Bottom(0, 145).PopIn();
  Chip(panel, Upper(Phrase("menu.tip")), 240, kViolet).Top(0, 2);
  const auto tip = Label(panel).Size(1280, 90).At(0, 34);
  const auto bar = ProgressBar(panel, 860, 40, kGold).At(80, -50);
  bar->fillAmount = 0;
  // A light runs along the bar, which stays empty while the tip is read.
  const auto light = Picture(Group(panel, 844, 26).At(80, -50).Clip(), "ui/band", 320, 26).Tint(kGold.WithAlpha(0.7f));
  // Each second the light goes from -580 to 580, passing 0 at the half. The clip is 844 wide and
  // the light 320, so it enters and leaves almost out of sight. Unscaled time keeps it moving
  // while the game's time is stopped.
  WhileShown(light, [light] { light.At(1160 * static_cast<float>(std::fmod(Time::UnscaledNow(), 1)) - 580, 0); });
  Label(panel, Key::Loading, Style::Strong).Width(270).At(-505, -50).Pulse(0.03f);
  return {panel, tip, bar, Label(panel, "0%", Style::Strong).Width(130).At(585, -50).Tint(kGold)};
}

Ref<FormLoading> BuildLoadingScreen(Ref<Object> parent) {
  const auto page = Page(parent, "FormLoading").Hidden();
  const auto form = page.Add<FormLoading>();
  form->isSet = true;
  // The backdrop takes the taps, so nothing under the loading screen can be pressed.
  Backdrop(page, "Background/bg_2")->raycastTarget = true;
  AddTraveller(page);

  const LoadingPanel panel = AddLoadingPanel(page);
  form->txt_Tips = panel.tip;
  form->loadingbar = panel.bar;
  form->txtpercent = panel.percent;
  return form;
}

Ref<FormNotifiAchie> BuildAchievementBanner(Ref<Object> parent) {
  const auto page = Page(parent, "FormNotifiAchie").Hidden();
  // The page spans the screen for the sake of a small banner, so it lets taps through to whatever
  // lies below.
  page->blocksRaycasts = false;
  const auto form = page.Add<FormNotifiAchie>();
  form->isSet = true;
  const auto banner = Card(page, 860, 160).Skin("ui/card_gold").Top(0, 112);
  form->geAnim = banner.Add<PanelMover>(PanelMover::Edge::Top);
  Rays(banner, 240).Left(92);
  Picture(banner, Icon::Trophy, 120).Left(92).Rock();
  Label(banner, Upper(Key::Achievement), Style::Small).Width(640).AlignLeft().Left(180, 38).Tint(kGold);
  form->txt_des = Label(banner, Style::Strong).Size(640, 76).AlignLeft().Left(180, -18);
  return form;
}

// Adds straight to the parent, with no group and no controller, so the sign shows and hides with
// the parent.
void AddWaitingSign(Ref<Object> parent) {
  Picture(parent, "fx/rune_ring", 280).At(0, 40).Tint(kTeal).Spin(-120);
  Picture(parent, "portraits/heroes/tarok_mask", 170).At(0, 40).Pulse(0.06f, 0.9f);
  Label(parent, Key::Loading, Style::Heading).Width(700).At(0, -160);
}

}  // namespace dusk
