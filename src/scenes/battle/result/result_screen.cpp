/*
 * Assembles the result screen once, hidden, before the outcome is known. Whatever depends on
 * winning is therefore put into callbacks that read the manager's isWin when the screen is shown.
 * The helpers share one root and one form: they hang widgets on the root, and leave in the form's
 * fields those that it has to change later. The order of the helper calls is also the drawing
 * order, from the stage at the back to the confetti in front.
 */
#include "match/game_manager.h"
#include "match/result/form_end_game.h"
#include "match/result/form_loading_game.h"
#include "scenes/battle/result/pieces.h"
#include "scenes/shared/common_screens.h"
#include "scenes/shared/hooks.h"
#include "scenes/shared/service_buttons.h"
#include "services/ks_interface.h"

namespace dusk {
namespace {

using namespace kit;

constexpr Vec2 kHeroPlace{-480, 40};
constexpr float kBarHeightPixels = 112;

// Index 0 is the moon and index 1 the sun. Every list of sprites on the form keeps this order, so
// swapping the two here would swap them for all heroes.
std::vector<Sprite> MoonAndSun(const std::string& hero) {
  return {Sprite("result/moon_" + hero), Sprite("result/sun_" + hero)};
}

void BuildStage(Ref<Object> root, Ref<FormEndGame> form, Ref<GameManager> manager) {
  // Both backdrops start hidden, and the form gets each to show the one that fits. The rays are a
  // child of the winning one, so they come and go with it.
  form->obj_frameLose = Backdrop(root, "Background/bg_1").Tint(Color::Hex(0x9d96c4)).Named("Lost").Hidden();
  form->obj_FrameWin = Backdrop(root, "Background/bg_0").Named("Won").Hidden();
  Rays(form->obj_FrameWin, 1200, kGold).At(kHeroPlace.x, kHeroPlace.y + 60);

  form->sprHero = MoonAndSun("tarok");
  form->sprMorrin = MoonAndSun("morrin");
  form->arrSprOltar = MoonAndSun("oltar");
  form->arrSprBrask = MoonAndSun("brask");
  form->img_Hero = Picture(root, form->sprHero[1]).At(kHeroPlace.x, kHeroPlace.y + 60).Pulse(0.02f, 3);

  const auto hero = HeroOfMatch(root, 2.2f, "idle").At(kHeroPlace.x, kHeroPlace.y);
  // HeroOfMatch has registered its own callback for rig and skin on the same figure; this one adds
  // only the pose. After a win the transformation plays once and the looping skill is queued
  // behind it, while a loss loops the block.
  WhenShown(hero, [=] {
    if (manager->isWin) {
      hero->SetAnimation("transform", false);
      hero->AddAnimation("tu_skill_4", true);
    } else {
      hero->SetAnimation("block", true);
      hero.Tint(Color::Hex(0xb9b2d8)).Turn(8);
    }
  });
}

void BuildExits(Ref<Object> root, Ref<FormEndGame> form, Ref<GameManager> manager) {
  // Slots stand 205 apart from 130 on, so slots 0 to 3 lie at 130, 335, 540 and 745. A further
  // button takes slot 4, at 950.
  const auto place = [](int slot) { return 130 + 205 * static_cast<float>(slot); };
  const float y = kBarHeightPixels + 16;
  MenuButton(root, Icon::Home, Phrase("result.home"))
      .BottomLeft(place(0), y)
      .OnClick(BIND(form, FormEndGame, BackHome));
  MenuButton(root, Icon::Hero, Key::Upgrade).BottomLeft(place(1), y).OnClick(BIND(form, FormEndGame, BackShop));
  const auto tasks = MenuButton(root, Icon::Missions, Key::Missions).BottomLeft(place(2), y);
  Badge(tasks.OnClick(BIND(form, FormEndGame, OpenDailyTask)), "!").Hidden().FaceInto(form->img_Notify);
  form->btnTeammate = MenuButton(root, Icon::Teammate, Key::Teammate)
                          .BottomLeft(place(3), y)
                          .Hidden()
                          .OnClick(BIND(form, FormEndGame, BackTeammate));

  // The gold button leads on after a win, and back into the fight after a loss.
  const auto replay =
      SecondaryButton(root, Upper(Key::Replay), Icon::Replay).OnClick(BIND(form, FormEndGame, OnClickReplay));
  const auto map = SecondaryButton(root, {}, Icon::Map).OnClick(BIND(form, FormEndGame, BackMap));
  // Size, place and caption wait for the outcome. After a win the map button reads Next and takes
  // the large gold place at 290 from the right, with replay smaller at 740; after a loss they
  // trade places.
  WhenShown(map, [=] {
    Upper(manager->isWin ? Caption(Key::Next) : Phrase("result.map")).ShowOn(map.Caption());
    const auto main = manager->isWin ? map : replay;
    main.Skin(LookOf(Tone::Gold).button).Size(460, 136).BottomRight(290, kBarHeightPixels).Pulse(0.025f);
    main.Caption()->outlineColor = LookOf(Tone::Gold).outline;
    (manager->isWin ? replay : map).Size(380, 112).BottomRight(740, kBarHeightPixels);
  });
}

void BuildOffers(Ref<Object> root, Ref<FormEndGame> form, Ref<GameManager> manager) {
  const auto doubled =
      MenuButton(root, Icon::X2, {}, 120).TopLeft(110, 100).OnClick(BIND(form, FormEndGame, _BuyX2IAPClick));
  // Index 0 puts the plate behind the button's other children; left as the last child, it would
  // cover the price in the caption.
  Plate(doubled, kInk.WithAlpha(0.85f), 130, 40).Bottom(0, -16).Self()->SetSiblingIndex(0);
  form->objButtonX2IAP = doubled;
  NotePurchase(doubled, item::kDoubleCoins, WhereLogIAP::ShopInGame);
  ShowStorePrice(doubled.Caption(), item::kDoubleCoins);

  // The manager, not the form, keeps this button, although its click goes to the form. It stays
  // hidden until something shows it through that field.
  const auto sale = MenuButton(root, Icon::Sale, Key::Sale, 120).TopLeft(110, 290).Hidden().Rock();
  manager->btn_SaleHeroes = sale.OnClick(BIND(form, FormEndGame, OnClickBuyHereosSale));

  const auto more = RoundButton(root, Icon::MoreGames, 120).TopLeft(110, 480).IconInto(form->imgMoregame);
  more.OnClick(BIND(form, FormEndGame, OnclickMoregame));
  ShowWhile(more, [] { return KS_Interface::Current->HasMoreGames(); });
}

}  // namespace

void AddResultScreen(const BattleScene& scene) {
  const auto root = Page(scene.screens, "FormEndGame").Hidden();
  const auto form = root.Add<FormEndGame>();
  scene.manager->formEndGame = form;
  Dimmer(root, 0);
  BuildStage(root, form, scene.manager);
  BuildPayoutPanel(root, form, scene.manager);
  BuildExits(root, form, scene.manager);
  BuildOffers(root, form, scene.manager);
  BuildBonusOffer(root, form, scene.manager);
  BuildBonusReceipt(root, form);

  // The confetti has a group of its own so that a loss can hide it without touching the rest of
  // the screen.
  const auto celebration = Group(root).Fill();
  ConfettiShower(celebration);
  ShowWhile(celebration, [manager = scene.manager] { return manager->isWin; });

  // These covers are children of the overlay, not of the root, so hiding the result screen does
  // not take them away.
  scene.manager->formLoadingGame = BuildReturnCover(scene.overlay);
  scene.manager->formLoadingGame->isLoadingScene = true;
  form->formLoading = BuildLoadingScreen(scene.overlay);
}

}  // namespace dusk
