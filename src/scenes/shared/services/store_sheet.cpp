/*
 * Builds the sheet on which the local store lets the player confirm or cancel a purchase. GoodsOf
 * turns the item id into a picture, a name and up to two amounts, and BuildStoreSheet lays these
 * out beside the price. Both buttons lead back into the store, which decides the outcome.
 */
#include "core/util/format.h"
#include "rewards/reward_item.h"
#include "scenes/shared/heroes/hero_looks.h"
#include "scenes/shared/services/services.h"
#include "services/ks_interface.h"
#include "services/store/local_store.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;

constexpr float kAmountLinePixels = 76;

struct Goods {
  Art art;
  Caption name;
  int amount = 0;  // of a currency
  int coins = 0;   // that come with it
};

Goods HeroGoods(int itemId) {
  // A hero pack that is neither Morrin's nor Oltar's shows Brask, so a further pack needs its own
  // case here. Both amounts stay zero, which leaves the name alone on the sheet.
  const Hero hero = itemId == item::kMorrinPack ? Hero::Morrin : itemId == item::kOltarPack ? Hero::Oltar : Hero::Brask;
  return {Sprite(LooksOf(hero).Portrait(4)), Key::HeroPack};
}

Goods GoodsOf(int itemId) {
  // Read for each kind of item, even those without a bonus, so the services must have been added
  // before a sheet is built.
  const KS_Interface& facade = *KS_Interface::Current;
  switch (KindOfItem(itemId)) {
    case ItemKind::Coins:
      // The item id itself is the index here, which relies on coin packs being numbered from zero;
      // gems and beans subtract their first id. An index outside the table makes at() throw.
      return {Icon::CoinBag, Phrase("services.coin_pack"), facade.WithSaleBonus(kCoinPackCoins.at(itemId))};
    case ItemKind::Gems:
      return {Icon::GemBag, Phrase("services.gem_pack"),
              facade.WithSaleBonus(kGemPackGems.at(itemId - item::kFirstGemPack))};
    case ItemKind::Beans:
      // Beans and their coins are shown as listed, without the sale bonus that coins and gems get.
      return {Icon::BeanBag, Phrase("services.bean_pack"), kBeanPackBeans.at(itemId - item::kFirstBeanPack),
              kBeanPackCoins.at(itemId - item::kFirstBeanPack)};
    case ItemKind::RemoveAds: return {Icon::NoAds, Key::CleanAds};
    case ItemKind::DoubleCoins: return {Icon::X2, Phrase("services.double_coins")};
    case ItemKind::HeroPack: return HeroGoods(itemId);
    default: return {Icon::Gift, Phrase("services.money_pack")};
  }
}

}  // namespace

Ref<Object> BuildStoreSheet(Ref<LocalStore> store, int itemId) {
  const Ref<Object> root = BuildCover("LocalStore");
  const auto sheet = Dialog(root, Phrase("services.test_store"), 1100, 760, Tone::Teal);

  const Goods goods = GoodsOf(itemId);
  const auto line = Inset(sheet, 980, 280).Top(0, 240);
  Glow(line, kGold, 320).Left(150);
  Picture(line, goods.art, 210).Left(150).Bob();
  // The name, then the amount, then the coins that come with it.
  const int lines = 1 + (goods.amount > 0) + (goods.coins > 0);
  // Centres the block on the inset: three lines stand at 76, 0 and -76, two at 38 and -38, and a
  // single one at 0.
  float y = kAmountLinePixels * static_cast<float>(lines - 1) / 2;
  Label(line, goods.name, Style::Heading).Width(440).AlignLeft().Left(290, y);
  if (goods.amount > 0) {
    y -= kAmountLinePixels;
    Label(line, GainText(goods.amount), Style::Heading).Width(440).AlignLeft().Left(290, y).Tint(kTeal);
  }
  if (goods.coins > 0) {
    // Steps down only for a line that is really drawn, so coins without an amount would follow the
    // name directly.
    y -= kAmountLinePixels;
    Picture(line, Icon::Coin, 60).Left(290, y);
    Label(line, GainText(goods.coins), Style::Heading).Width(380).AlignLeft().Left(336, y).Tint(kGold);
  }
  Label(line, LocalStore::PriceText(itemId), Style::Title).Width(220).AlignRight().Right(36).Tint(kGold);

  Picture(sheet, Icon::Info, 80).Left(120, -90);
  Label(sheet, Phrase("services.nothing_charged")).Size(830, 130).AlignLeft().Left(190, -90);
  SecondaryButton(sheet, Upper(Phrase("services.cancel"))).Bottom(-240, 120).OnClick(BIND(store, LocalStore, Cancel));
  PrimaryButton(sheet, Upper(Phrase("services.confirm"))).Bottom(210, 120).OnClick(BIND(store, LocalStore, Confirm));
  return root;
}

}  // namespace dusk
