// The briefing: the hero on the left, the enemies on the right, and rewards and boosters between them, over Play.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/data/resources.h"
#include "scenes/menu/story/story.h"
#include "scenes/shared/heroes/hero_looks.h"
#include "scenes/shared/hooks.h"
#include "screens/story/form_story_play.h"
#include "screens/story/popup_level.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;

constexpr Vec2 kSideSize{420, 660};
// At 710 from the middle and 420 wide, a side panel has its inner edge at 500. The middle dialog
// is 930 wide and ends at 465, which leaves a gap of 35.
constexpr float kSideX = 710, kPanelsY = 10, kButtonsY = -430;
constexpr int kBossSlots = 4;
// The position here is also the index in the popup's lstImgReward: 0 is the basic reward, and 1 to
// 5 are the tiles under the loot heading.
constexpr std::array kRewardIcons{Icon::CoinPile,   Icon::Gem,     Icon::BoosterHp,
                                  Icon::BoosterDmg, Icon::Capsule, Icon::CapsuleRare};

Ref<Object> Heading(Ref<Object> parent, const Words& words, float fromTop, float width) {
  return Label(parent, words, Style::Small).Size(width, 44).Top(0, fromTop).Tint(kMuted);
}

// Takes the map as well as the popup because Upgrade leaves the briefing through the map form's
// BackHeroes.
void AddHeroSide(Ref<PopupLevel> popup, Ref<FormStoryPlay> map) {
  const auto side = Panel(popup->Self(), kSideSize.x, kSideSize.y).At(-kSideX, kPanelsY).PopIn(0.05f);
  popup->obj_FrameHero = side;
  Heading(side, Upper(Key::YourHero), 52, 340);
  Glow(side, kViolet, 380).Top(0, 200);
  popup->img_Hero = Picture(side, Icon::Hero, 240).Top(0, 200).Bob(5);
  popup->txt_YourASc = Label(side, Style::Heading).Width(260).Top(0, 352);
  popup->img_Arrow_NeedMoreDmg = Picture(side, Icon::LevelUp, 60).Top(160, 348).Bob(8, 0.8f);
  popup->tooWeakColor = Color::Hex(0xff0000);
  popup->strongEnoughColor = Color::Hex(0x00ff00);
  const auto advice = Inset(side, 350, 116).Top(0, 452);
  Heading(advice, Key::Recommended, 32, 320);
  popup->txt_RecommendASC = Label(advice, Style::Strong).Width(320).At(0, -22);
  SecondaryButton(side, Key::Upgrade, Icon::LevelUp)
      .Size(350, 88)
      .Bottom(0, 80)
      .OnClick(BIND(map, FormStoryPlay, BackHeroes));

  // Keeps one list per hero in the order of kHeroLooks, even if it stays empty. Loading stops at
  // the first missing portrait, so the files must be numbered from 0 without gaps: with levels 0,
  // 1 and 3 present, only 0 and 1 are loaded.
  for (const HeroLook& look : kHeroLooks) {
    auto& portraits = popup->spr_Heroes.emplace_back();
    for (int level = 0; Sprite::Exists(look.Portrait(level)); ++level) portraits.emplace_back(look.Portrait(level));
  }
}

void AddEnemySide(Ref<PopupLevel> popup) {
  const auto side = Panel(popup->Self(), kSideSize.x, kSideSize.y).At(kSideX, kPanelsY).PopIn(0.05f);
  popup->obj_frameBoss = side;
  Heading(side, Upper(Phrase("story.enemies")), 52, 340);
  const auto grid = Grid(side, 2, 14).At(0, -26);
  // Only the frame is handed to the popup, so its children can be reached only through it. The
  // group with the portrait and its border comes first and the faint skull second; keep that order
  // and nesting when changing a slot.
  for (int slot = 0; slot < kBossSlots; ++slot) {
    const auto frame = Inset(grid, 176, 256);
    const auto filled = Group(frame).Fill();
    Picture(Group(filled).Fill(7).Clip(), Icon::Skull, 250).Bottom(0, 118);
    Picture(filled, "ui/frame").Fill().Tint(kEmber);
    Picture(frame, Icon::Skull, 80).Tint(kEdge.WithAlpha(0.25f));
    popup->lst_frames_Boss.push_back(frame);
  }
  // The file number is the size of the list before the new sprite goes in, so the first kind gets
  // enemy_0. The order of the kinds in the JSON must therefore match the numbering of the
  // portraits. A sprite and its rig share one index.
  for (const Json& kind : Resources::LoadJson("enemy_kinds").Elements()) {
    popup->lstSprs.emplace_back("portraits/enemies/enemy_" + std::to_string(popup->lstSprs.size()));
    popup->lstRigs.push_back(kind["rig"].String());
  }
}

Ref<Object> AddDoubledMark(Ref<Object> tile) {
  const Ref<Object> mark = Picture(tile, Icon::X2, 92).TopRight(-6, 30).Hidden();
  const auto animator = mark->Add<Animator>();
  animator->AddState(PopupLevel::kDoubledIdleState, {.sample = [mark](float) { mark->SetLocalScale(1); }});
  // The scale is 1 at t = 0 and t = 1 and peaks at 1.2 halfway, so the loop repeats without a
  // jump. The idle state sets the scale back to 1, in case the pulse is left midway.
  animator->AddState(PopupLevel::kDoubledState,
                     {.loops = true, .sample = [mark](float t) { mark->SetLocalScale(1 + 0.2f * std::sin(t * kPi)); }});
  return mark;
}

void AddRewards(Ref<PopupLevel> popup, Ref<Object> panel) {
  const auto sure = Row(panel, 60).Top(0, 190);
  const auto addTile = [&](const Words& title, Icon icon) {
    const auto column = Group(sure, 280, 200);
    Heading(column, title, 16, 300);
    return RewardTile(column, icon, {}, 156).Bottom(0, 78);
  };
  const auto coins = addTile(Key::BasicReward, kRewardIcons[0]);
  // The one tile supplies both handles of the entry, here and in the loot loop below.
  popup->lstImgReward[0] = {coins, coins};
  popup->txt_X2 = AddDoubledMark(coins);
  const auto bonus = addTile(Key::FirstBonus, Icon::Gem).IconInto(popup->img_GiftFirstBonus).Skin("ui/card_gold");
  // This is the column around the tile, not the tile itself, so hiding it takes the heading away
  // too.
  popup->obj_FirstBonus = bonus.Self()->Parent();
  popup->txt_FirstBonus = bonus;
  popup->lst_SprCoinOrGem = {SpriteOf(Icon::Coin), SpriteOf(Icon::Gem)};

  const Ref<Object> lootHeading = Heading(panel, Key::YouMayLoot, 326, 700);
  const auto loot = Row(panel, 20).Top(0, 412);
  // Starts at 1 because entry 0 was filled by the basic reward above.
  for (std::size_t kind = 1; kind < kRewardIcons.size(); ++kind) {
    const auto tile = RewardTile(loot, kRewardIcons[kind], {}, 120);
    popup->lstImgReward[kind] = {tile, tile};
  }
  const Ref<Object> lootRow = loot;
  // The heading goes when no loot tile is active, so it never stands over an empty row. any_of
  // also gives false for a row without children.
  ShowWhile(lootHeading, [lootRow] {
    return std::ranges::any_of(lootRow->Children(), [](Ref<Object> tile) { return tile->IsActive(); });
  });
}

// The mark and the count are references to the popup's own fields, filled here so that one
// function can build both cards. Any id other than the health booster's gets the damage look.
void AddBooster(Ref<PopupLevel> popup, Ref<Object> row, int id, Ref<Image>& mark, Ref<Text>& count) {
  const bool isHealth = id == PopupLevel::kHealthBooster;
  const auto card = Card(row, 400, 116).OnClick(BIND(popup, PopupLevel, SelectBooster, id));
  Picture(card, isHealth ? Icon::BoosterHp : Icon::BoosterDmg, 92).Left(62);
  count = Label(Plate(card, kInk, 64, 38).BottomLeft(108, 28), Style::Small).Fill(4, 0, 4, 0);
  Label(card, Words(isHealth ? Key::HP : Key::DMG).Then(" +20%"), Style::Strong).Size(196, 84).At(20, 10).FontSize(30);
  mark = Picture(Inset(card, 64, 64).Right(54), Icon::Check, 58);
}

}  // namespace

// The map form must already be in scene.ui, since its pointer is bound into the Upgrade and Sale
// buttons; AddStoryMap stores it before calling this.
Ref<PopupLevel> BuildBriefing(const MenuScene& scene) {
  const Ref<FormStoryPlay> map = scene.ui->formStoryPlay;
  const auto root = Modal(scene.screens, "PopupLevel").Hidden();
  const auto popup = root.Add<PopupLevel>();
  popup->cgForm = root;
  AddHeroSide(popup, map);
  AddEnemySide(popup);

  // The caption is empty because the popup receives its text widget as txtLevel and can write it
  // for the level at hand.
  const auto panel = Dialog(root, {}, 930, kSideSize.y, BIND(popup, PopupLevel, ClosePopup)).At(0, kPanelsY);
  popup->obj_FrameBig = panel.CaptionInto(popup->txtLevel);
  AddRewards(popup, panel);
  Divider(panel, 800).Bottom(0, 168);
  const auto boosters = Row(panel, 24).Bottom(0, 92);
  AddBooster(popup, boosters, PopupLevel::kHealthBooster, popup->check_Booster1, popup->txt_IndexBooster1);
  AddBooster(popup, boosters, PopupLevel::kDamageBooster, popup->check_Booster2, popup->txt_IndexBooster2);
  popup->lstSpr_TickCheck = {Sprite("ui/inset"), SpriteOf(Icon::Check)};

  popup->btnPlay = PrimaryButton(root, Upper(Key::Play), Icon::Swords)
                       .Size(480, 132)
                       .At(0, kButtonsY)
                       .Pulse(0.025f)
                       .OnClick(BIND(popup, PopupLevel, OnclickPlay));
  popup->btnDoubleReward = VideoButton(root, Words(Key::Reward).Then(" x2"))
                               .Size(420, 100)
                               .At(-500, kButtonsY)
                               .OnClick(BIND(popup, PopupLevel, WatchVideoToX2Reward));
  const auto sale =
      IconButton(root, Icon::Tag, 170).Bottom(kSideX, 100).Rock().OnClick(BIND(map, FormStoryPlay, BackShop));
  popup->btnSale = sale;
  Label(sale, Upper(Key::Sale), Style::Tiny).Width(110).At(0, 26);
  popup->txt_Sale = Label(sale, Style::Strong).Width(120).At(0, -12);

  AddVersus(popup);
  return popup;
}

}  // namespace dusk
