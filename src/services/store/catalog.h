// Everything that is sold for real money: the item ids that `KS_Interface::PurchaseItem` takes, their store products,
// and what each one holds. The shops show these tables and the grants pay them, so the two cannot disagree.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "profile/hero.h"

namespace dusk {
namespace item {

constexpr int kFirstCoinPack = 0;
constexpr int kFirstBeanPack = 8;
constexpr int kFirstGemPack = 14;
constexpr int kMorrinPack = 23;
constexpr int kRemoveAds = 25;
constexpr int kDoubleCoins = 26;
constexpr int kFirstMoneyPack = 27;
constexpr int kOltarPack = 34;
constexpr int kBraskPack = 35;
constexpr int kCount = 36;

}  // namespace item

struct Product {
  std::string_view id;  // Empty for an item id that is not in use.
  int dollars = 0;      // What the VIP ladder counts; the price is a cent less.
};

// By item id.
inline constexpr std::array<Product, item::kCount> kProducts{{
    {"ac_goldpack1", 1},
    {"ac_goldpack2", 2},
    {"ac_goldpack3", 5},
    {"ac_goldpack4", 10},
    {"ac_goldpack5", 20},
    {"ac_goldpack6", 30},
    {"ac_goldpack7", 50},
    {"ac_goldpack8", 100},
    {"ac_beanpack1", 1},
    {"ac_beanpack2", 2},
    {"ac_beanpack3", 5},
    {"ac_beanpack4", 10},
    {"ac_beanpack5", 20},
    {"ac_beanpack6", 50},
    {"ac_gempack1", 1},
    {"ac_gempack2", 2},
    {"ac_gempack3", 5},
    {"ac_gempack4", 10},
    {"ac_gempack5", 20},
    {"ac_gempack6", 30},
    {"ac_gempack7", 50},
    {"ac_gempack8", 100},
    {},
    {"ac_morrina", 1},
    {},
    {"ac_removeadsforever", 3},
    {"ac_doublecoinpack", 5},
    {"ac_starter_pack", 1},
    {"ac_greatpack", 5},
    {"ac_superpack", 15},
    {"ac_incre_pack", 25},
    {"ac_unb_pack", 35},
    {"ac_invin_pack", 45},
    {"ac_perfect_pack", 55},
    {"ac_oltaro", 3},
    {"ac_braska", 5},
}};

inline constexpr std::array kCoinPackCoins{8'000, 20'000, 75'000, 250'000, 700'000, 1'200'000, 2'500'000, 6'000'000};
inline constexpr std::array kGemPackGems{15, 35, 100, 220, 480, 780, 1'400, 3'200};
inline constexpr std::array kBeanPackBeans{15, 35, 100, 220, 480, 1'300};
inline constexpr std::array kBeanPackCoins{1'000, 2'500, 8'000, 20'000, 50'000, 150'000};
constexpr int kRemoveAdsCoins = 10'000;

struct MoneyPack {
  int coins;
  int gems;
  int beans;
  int hpBoosters;
  int fifthGift;  // DMG boosters or, in a special pack, capsules of each kind.
  bool isSpecial = false;
};

inline constexpr std::array kMoneyPacks{
    MoneyPack{15'000, 20, 20, 3, 3},
    MoneyPack{150'000, 50, 60, 10, 10},
    MoneyPack{1'000'000, 200, 250, 30, 30},
    MoneyPack{2'000'000, 350, 400, 50, 50},
    MoneyPack{3'000'000, 500, 600, 100, 5, true},
    MoneyPack{4'000'000, 600, 750, 200, 10, true},
    MoneyPack{5'000'000, 800, 1'000, 350, 15, true},
};

enum class ItemKind { None, Coins, Beans, Gems, HeroPack, RemoveAds, DoubleCoins, MoneyPack };

ItemKind KindOfItem(int itemId);
// The empty text for an id that is not on sale.
std::string_view ProductIdOf(int itemId);
std::optional<int> ItemOfProduct(std::string_view productId);
// None for any item but a hero pack.
Hero HeroOfPack(int itemId);

}  // namespace dusk
