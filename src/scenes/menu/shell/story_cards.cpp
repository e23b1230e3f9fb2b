// Home's row of story cards: each hero as the player has it, and how far its story has come.
#include "engine/scene/notifications.h"
#include "profile/text/localization_manager.h"
#include "scenes/menu/shell/shell.h"
#include "scenes/shared/heroes/hero_looks.h"
#include "scenes/shared/redraw.h"
#include "screens/home/form_home.h"
#include "screens/story/ui_story.h"
#include "screens/ui_manager.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

// Builds one card for each hero and hands its parts to a UIStory, which joins the list in
// UIMiddleStory in the order of the hero table. AddStoryCards must create that list's owner first,
// as the cards reach it through FormHome. A card's own redraw handles the skin, tints and
// progress, while the name, lock, selection frame and background sprites are passed to UIStory. A
// change of language calls SetStory on the whole row.
constexpr Vec2 kCardSize{270, 640};
constexpr Color kLockedTint{0.46f, 0.42f, 0.6f, 1};

void AddCard(const MenuScene& scene, Ref<Object> row, const HeroLook& look) {
  const auto place = Group(row, kCardSize.x, kCardSize.y).PopIn(0.05f * look.hero);
  // Made before the card and beside it in the group, so it lies behind and shows as a rim of 22
  // around the edges.
  const auto selection = Picture(place, "ui/frame_glow").Fill(-22).Tint(kGold).Hidden();
  const auto card =
      Card(place, kCardSize.x, kCardSize.y).OnClick(BIND(scene.ui, UIManager, OpenStorySingle, look.hero));

  // The clip is needed because the halo, at 400, is wider than the card's 270.
  const auto stage = Group(card).Fill(8, 8, 8, 18).Clip();
  const auto light = Picture(stage, "ui/fade", kCardSize.x, 300).Bottom(0, 290).Turn(180);
  const auto halo = Glow(stage, look.light, 400).At(0, 110).Pulse(0.08f, 2.2f + 0.3f * look.hero);
  const auto figure = Figure(stage, look.Rig(), 1.5f, {}, "idle_3").At(0, 62);
  figure->timeScale = 0.85f + 0.07f * look.hero;  // so that they do not breathe in step
  // Drawn after the figure, so the dark foot covers its lower end and sets off the name and the
  // bar.
  Picture(stage, "ui/fade", kCardSize.x, 140).Tint(kInk).Bottom(0, 70);
  const auto edge = Picture(stage, "ui/band", kCardSize.x, 4).Tint(look.light).Bottom(0, 140);

  const auto name = Label(card, Style::Strong).FontSize(34).Size(240, 84).Bottom(0, 106);
  name->lineSpacing = 0.92f;
  const auto progress = ProgressBar(card, 220, 30, look.light).Bottom(0, 44).FontSize(21);
  const auto lock = Picture(card, Icon::Lock, 116).At(0, -60).Rock(4, 2.4f).Hidden();

  // The capture copies the look, so the redraw does not depend on the reference passed in.
  // Ownership and level are asked for again each time, so a newly owned hero brightens at the next
  // redraw.
  card.Add<Redraw>([=] {
    const bool isOwned = UIManager::IsHeroOwned(look.hero);
    figure->SetSkin(look.Skin());
    figure->color = isOwned ? kWhite : kLockedTint;
    light.Tint(look.light.WithAlpha(isOwned ? 0.4f : 0.1f));
    halo.Tint(look.light.WithAlpha(isOwned ? 0.5f : 0.2f));
    edge.Tint(look.light.WithAlpha(isOwned ? 1 : 0.4f));
    progress->fillAmount = static_cast<float>(look.LevelReached()) / look.LevelCount();
    // The caption shows the same two numbers as the bar: 12 levels of 40 read "12 / 40" over a bar
    // filled to 0.3.
    progress.Caption()->text = std::to_string(look.LevelReached()) + " / " + std::to_string(look.LevelCount());
  });

  const auto story = card.Add<UIStory>();
  story->hero = static_cast<Hero>(look.hero);
  story->BG = card;
  story->sprBGSelected = Sprite("ui/card_gold");
  story->sprBGActive = Sprite("ui/card");
  story->sprBGNotActive = Sprite("ui/card_dark");
  story->objLock = lock;
  story->objSelected = selection;
  story->txtName = name;
  scene.ui->formHome->UIMiddleStory->lstUIStory.push_back(story);
}

}  // namespace

void AddStoryCards(const MenuScene& scene, Ref<Object> row) {
  row->name = "UIMiddleStory";
  const auto cards = scene.ui->formHome->UIMiddleStory = row->Add<UIMiddleStory>();
  NotificationCenter::AddObserver(cards, LocalizationManager::kChangeLanguage,
                                  [cards](const NotificationData&) { cards->SetStory(); });
  for (const HeroLook& look : kHeroLooks) AddCard(scene, row, look);
}

}  // namespace dusk
