/*
 * Holds the fixed table of how each money pack looks and builds the pieces drawn from it. PackArt
 * takes the light, hero, skin and treasure from LookOfPack, while the worth and the extra
 * percentage are worked out from the pack number by functions of the store.
 */
#include "scenes/shared/store/pack_looks.h"

#include "scenes/shared/heroes/hero_looks.h"
#include "scenes/shared/store/store.h"
#include "shop/packs/pack_type.h"

namespace dusk {
using namespace kit;

const PackLook& LookOfPack(int pack) {
  using enum Icon;
  // The position in the table is the pack number. Being static, it is built on the first call and
  // the returned reference stays valid afterwards; at() throws for a number out of range.
  static const std::array<PackLook, kPackCount> looks{{
      {Phrase("store.pack_starter"), Tone::Teal, kTeal, Hero::Tarok, 3, {GemPile, BeanPile, CoinBag}},
      {Phrase("store.pack_super"), Tone::Rose, kRose, Hero::Morrin, 6, {GemBag, BeanBag, CoinBag}},
      {Phrase("store.pack_ultra"), Tone::Teal, kGreen, Hero::Oltar, 3, {GemBag, BeanBag, CoinChest}},
      {Phrase("store.pack_incredible"), Tone::Violet, kBlue, Hero::Brask, 4, {GemChest, BeanBag, CoinChest}},
      {Phrase("store.pack_unbelievable"), Tone::Teal, kTeal, Hero::Oltar, 5, {GemChest, Capsule, CoinChest}},
      {Phrase("store.pack_invincible"), Tone::Rose, kRose, Hero::Morrin, 18, {GemChest, CapsuleRare, CoinChest}},
      {Phrase("store.pack_perfect"), Tone::Gold, kGold, Hero::Tarok, 20, {GemChest, BeanChest, CoinChest}},
  }};
  return looks.at(pack);
}

Widget<Object> PackArt(Ref<Object> parent, int pack, float scale) {
  const PackLook& look = LookOfPack(pack);
  const auto art = Group(parent, 560, 560).Scale(scale);
  Rays(art, 600, look.light).At(0, 20);
  // The level picks the skin: 3 becomes asc_3, so the rig needs a skin of that name.
  Figure(art, LooksOf(look.hero).Rig(), 1.45f, "asc_" + std::to_string(look.level)).At(10, 60);
  Picture(art, look.treasure[0], 170).At(-160, -180).Turn(8);
  Picture(art, look.treasure[1], 170).At(160, -180).Turn(-8);
  Picture(art, look.treasure[2], 210).At(0, -185);
  Sparkles(art, 460).At(0, -60);
  return art;
}

Widget<Object> PackWorth(Ref<Object> parent, int pack) {
  const auto worth = Group(parent, 220, 100);
  Label(worth, Phrase("store.worth"), Style::Small).Tint(kMuted).At(0, 26);
  StrikeOut(Label(worth, "$" + std::to_string(WorthInDollars(pack)), Style::Heading).Tint(kMuted).At(0, -20), 130);
  return worth;
}

Words ExtraPercentText(int pack) { return std::to_string(ExtraPercent(pack)) + "%"; }

Widget<Object> CapsulePair(Ref<Object> parent, float side) {
  const auto pair = Group(parent, side, side);
  // The pictures overlap and reach past the group. For a side of 120 each is 102 wide and sits
  // 27.6 off the centre, about 157 across in all.
  Picture(pair, Icon::Capsule, side * 0.85f).At(-side * 0.23f, side * 0.04f);
  Picture(pair, Icon::CapsuleRare, side * 0.85f).At(side * 0.23f, -side * 0.04f);
  return pair;
}

}  // namespace dusk
