/*
 * Buys items through the service facade and checks what reaches the stored preferences and the
 * live profile. Buy takes one purchase from request to confirmation, so most tests compare the
 * values before and after it, while the receipt test raises the store's completion callback
 * directly. The fixture launches the services before each test body, and the restart test does so
 * again to see what outlives both the profile and the facade.
 */
#include "profile/config_manager.h"
#include "rewards/vip/mission_vip.h"
#include "services/services_fixture.h"
#include "services/store/local_store.h"

namespace dusk {
namespace {

// No screen is loaded in these: what was paid for has to arrive all the same.
class PurchasesTest : public ServicesTest {
 protected:
  PurchasesTest() { Launch(); }

  static LocalStore& Store() { return *Object::FindFirst<LocalStore>(); }
  // Store() dereferences what it finds, so the request must have brought up a LocalStore by the
  // time Confirm is called; the frame in between gives it the chance to.
  void Buy(int itemId) {
    Facade().PurchaseItem(itemId);
    Frames(1);
    Store().Confirm();
  }
};

TEST_F(PurchasesTest, EachKindOfItemIsGrantedWithoutItsScreen) {
  using Changes = std::map<std::string, int>;
  const std::pair<int, Changes> cases[] = {
      {3, {{"key_gold", kCoinPackCoins[3] * 3 / 2}, {"coinearn", kCoinPackCoins[3] * 3 / 2}, {"spentdollar", 10}}},
      {13, {{"beans", kBeanPackBeans[5]}, {"key_gold", kBeanPackCoins[5]}, {"coinearn", 0}}},
      {21, {{"key_gem", kGemPackGems[7] * 3 / 2}, {"countNonConPurchased", 0}}},
      {23, {{"characterlevel2", 4}, {"checkShowPackQuorl", 2}}},
      {25, {{"key_gold", 10'000}, {"RemoveAdsForever", 1}, {"countNonConPurchased", 1}}},
      {26, {{"iap_double", 1}, {"countNonConPurchased", 1}}},
      {30, {{"key_gold", 2'000'000}, {"amountOfBooster2", 50}, {"NumberNormalCapsule", 0}, {"incre_purdone", 1}}},
      {31,
       {{"key_gem", 500},
        {"beans", 600},
        {"amountOfBooster1", 100},
        {"amountOfBooster2", 0},
        {"NumberNormalCapsule", 5}}},
      {34, {{"charUnlockTrans3", 1}, {"OltarPackBought", 1}}},
      {35, {{"charUnlockTrans4", 1}, {"characterlevel4", 0}}},
  };
  Object::Create("MissionVIP")->Add<MissionVIP>();
  Facade().saleEnable = 1;
  Facade().propo_sale = 50;
  for (const auto& [itemId, changes] : cases) {
    Changes expected = changes;
    // The table holds differences. They are added to what is stored just before each purchase,
    // because the cases share one store and build on each other; a 0 therefore asserts that the
    // key did not move.
    for (auto& [key, value] : expected) value += Prefs::GetInt(key);
    Buy(itemId);
    for (const auto& [key, value] : expected) EXPECT_EQ(Prefs::GetInt(key), value) << itemId << " " << key;
  }
}

TEST_F(PurchasesTest, MorrinsPackRaisesTheProfilesCopyOfHisLevelAndNeverLowersIt) {
  ConfigManager& profile = *ConfigManager::instance;
  // A level of 1 is lifted to 4, while 9 is already above that and has to stay.
  for (const auto& [before, after] : {std::pair{1, 4}, std::pair{9, 9}}) {
    profile.SetDataChar(static_cast<int>(Hero::Morrin), before, 1);
    Buy(item::kMorrinPack);
    EXPECT_EQ(static_cast<int>(profile.LvChar), after);
  }
}

TEST_F(PurchasesTest, GrantsTheReportedProductOnceWhateverWasAskedForSince) {
  const int gems = ConfigManager::instance->Gem, coins = ConfigManager::instance->Gold;
  // The facade is left asking for a coin pack while the store reports a gem pack. Gems rise and
  // coins do not, so the grant follows the reported product id and not ItemId.
  Facade().ItemId = item::kFirstCoinPack;
  Store().onCompleted("ac_gempack2", "receipt");
  Store().onCompleted("ac_gempack2", "receipt");
  EXPECT_EQ(ConfigManager::instance->Gem.Get(), gems + kGemPackGems[1]);
  EXPECT_EQ(ConfigManager::instance->Gold.Get(), coins);
  EXPECT_EQ(
      Logged(R"("productId":"ac_gempack2","transactionId":"","purchaseToken":"","currencyCode":"","price":"$1.99")"),
      1);

  // A store that gives no receipts reports each purchase once, and none of them may be taken for a repeat.
  Store().onCompleted("ac_gempack2", "");
  Store().onCompleted("ac_gempack2", "");
  // The three are one grant for the two reports that shared a receipt and two for the reports
  // without one.
  EXPECT_EQ(ConfigManager::instance->Gem.Get(), gems + 3 * kGemPackGems[1]);
}

TEST_F(PurchasesTest, APurchaseWaitsForAProfileEvenAcrossARestart) {
  const int coins = ConfigManager::instance->Gold;
  // With no profile there is nothing to credit, and the facade is destroyed later as well, so both
  // purchases have to be kept outside these objects until Launch adds a new profile.
  DestroyImmediate(ConfigManager::instance->Self());
  Buy(0);
  Buy(1);
  Frames(1);
  DestroyImmediate(Facade().Self());
  Launch();
  Frames(5);
  EXPECT_EQ(ConfigManager::instance->Gold.Get(), coins + kCoinPackCoins[0] + kCoinPackCoins[1]);
}

TEST_F(PurchasesTest, AnIdOutsideTheTableFailsWithoutAskingTheStore) {
  // The ids -1 and 36 lie beyond the ends, while 22 and 24 are gaps between ids that can be
  // bought.
  for (const int itemId : {-1, 22, 24, 36}) {
    Facade().PurchaseItem(itemId);
    EXPECT_FALSE(Object::Find("LocalStore"));
    Play(1.1f);
    EXPECT_EQ(Logged("purchase Error Item" + std::to_string(itemId)), 1);
  }
}

}  // namespace
}  // namespace dusk
