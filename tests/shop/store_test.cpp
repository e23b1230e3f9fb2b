// What no script can arrange or see: chosen draws, presses that the screen would cover, and a sale.
#include <gmock/gmock.h>

#include "core/scene/scene_names.h"
#include "core/util/format.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "rewards/popups/form_gift_reward.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/scenes.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"
#include "services/store/catalog.h"
#include "shop/capsules/capsule.h"
#include "shop/capsules/form_capsules.h"
#include "shop/capsules/popup_gift_capsule.h"
#include "shop/currency/form_coins.h"
#include "shop/packs/pack_type.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

class StoreTest : public EngineTest {
 protected:
  // The profile and the capsule form are fetched only after the menu has played for two seconds,
  // because their instances belong to the running scene. The balances are then set to round
  // amounts that the tests can reckon from.
  StoreTest() {
    Prefs::SetInt("isFirst_LaunchGame", 1);
    RegisterScenes();
    Scenes::Load(kMenuScene);
    Play(2);
    profile = ConfigManager::instance;
    profile->Gold = 100'000;
    profile->Gem = 1000;
    capsules = UIManager::instance->formCapsules;
    capsules->Self()->SetActive(true);
  }

  // Leaves one kind with a weight of 1 and all others with 0, so every draw has to give that kind.
  // Reset comes last, because it takes the weights in use from these new defaults.
  static void AlwaysDraw(FormCapsules::Offer& offer, int kind) {
    offer.capsule->probItemsDefault = {};
    offer.capsule->probItemsDefault[kind] = 1;
    // The thresholds are out of reach, so no amount spent in a test can shift the weights back
    // towards other kinds.
    offer.capsule->costedItems = {1e9f, 1e9f, 1e9f};
    offer.capsule->Reset();
  }

  Ref<ConfigManager> profile;
  Ref<FormCapsules> capsules;
};

TEST_F(StoreTest, ABatchIsPaidOnceAndGrantsWhatItLists) {
  AlwaysDraw(capsules->normal, CapsuleReward::kBeans);
  profile->Beans = 0;
  // The presses come half a second apart, while the first batch is still being opened. Only that
  // one may count: the gold drops by a single batch price, and the rare capsule's free period has
  // not started.
  for (int press = 0; press < 4; ++press) {
    capsules->OpenX10Capsule(FormCapsules::kNormalBatch);
    capsules->OpenCapsule(FormCapsules::kRareSingle);
    Play(0.5f);
  }
  Play(4);

  EXPECT_EQ(profile->Gold, 100'000 - capsules->normal.batchPrice);
  EXPECT_FALSE(capsules->rare.freePeriod.IsRunning());
  ASSERT_EQ(std::ssize(capsules->lst_ValueReward), kDrawsPerBatch);
  // The beans began at 0, so the sum of the listed amounts must be exactly what the profile now
  // holds.
  int listed = 0;
  for (std::size_t i = 0; i < capsules->lst_ValueReward.size(); ++i) {
    listed += capsules->lst_ValueReward[i];
    // Each shows as every other grant does.
    EXPECT_EQ(capsules->popupGiftCapsule->lst_txtGifts.at(i)->text,
              '+' + Utils::ConvertToMoneyString(capsules->lst_ValueReward[i]));
  }
  EXPECT_EQ(profile->Beans, listed);
  capsules->popupGiftCapsule->OnClickOk();
  // Confirming empties both lists, so the next batch does not start with the old rewards.
  EXPECT_TRUE(capsules->lst_ValueReward.empty() && capsules->lst_RewardTenCapsules.empty());
}

TEST_F(StoreTest, RecruitedTeammatesArePaidOutAndNotListed) {
  AlwaysDraw(capsules->rare, CapsuleReward::kTeammate);
  // With all six teammates already recruited, each teammate drawn is a repeat and is paid out in
  // gold, which lifts the balance above its starting 100,000.
  for (int teammate = 0; teammate < 6; ++teammate) profile->OpenKi(teammate) = 1;
  capsules->OpenX10Capsule(FormCapsules::kRareBatch);
  Play(2.7f);

  EXPECT_GT(profile->Gold, 100'000);
  EXPECT_TRUE(UIManager::instance->formGiftReward->isOpened);
  EXPECT_TRUE(capsules->lst_RewardTenCapsules.empty());
  // Nothing is listed in this case, yet the button has to appear, as the popup is closed with it.
  EXPECT_TRUE(capsules->popupGiftCapsule->buttonOk->IsActiveInHierarchy());
}

TEST_F(StoreTest, ASaleShowsBothAmounts) {
  KS_Interface::Current->saleEnable = 1;
  // The sale is a percentage: 12.5 percent of 8.000 is 1.000, so the row shows 8.000 as the normal
  // amount and 9.000 as the one earned. The dot separates thousands.
  KS_Interface::Current->propo_sale = 12.5f;
  const Ref<FormCoins> shop = UIManager::instance->formcoins;
  shop->Open();

  const FormCoins::PackRow& row = shop->coinRows.front();
  EXPECT_EQ(row.normal->text, "8.000");
  EXPECT_EQ(row.earning->text, "9.000");
  EXPECT_FALSE(row.once->Self()->IsActive());
  EXPECT_TRUE(row.saleMarker->IsActive());
}

// The coins that come with a bean pack are listed before the player confirms, behind the shop's own card for it.
TEST_F(StoreTest, TheConfirmationOfABeanPackListsItsCoins) {
  const Ref<FormCoins> shop = UIManager::instance->formcoins;
  shop->Open();
  // The first id plus the number of packs less one is the id of the last bean pack.
  shop->BuyBeans(item::kFirstBeanPack + std::ssize(kBeanPackBeans) - 1);
  Play(1);
  const Ref<Object> sheet = Object::Find("LocalStore");
  ASSERT_TRUE(sheet);
  std::vector<std::string> labels;
  // Gathers the texts of the whole confirmation sheet. The check asks only that both amounts are
  // among them, so other labels may change freely.
  for (const Ref<Text> label : sheet->GetAllInChildren<Text>()) labels.push_back(label->text);
  EXPECT_THAT(labels, testing::IsSupersetOf({"+1.300", "+150.000"}));
}

TEST(MoneyPacks, EachIsWorthMoreThanItsPrice) {
  // The bound is inclusive, so a pack at exactly 100 passes.
  for (int pack = 0; pack < kPackCount; ++pack) EXPECT_GE(ExtraPercent(pack), 100) << pack;
}

}  // namespace
}  // namespace dusk
