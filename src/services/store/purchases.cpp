// The facade's real-money offers: asking the store for one, and granting what it reports as paid for.
#include "core/settings/data_manager.h"
#include "core/sound/sound_banks.h"
#include "core/util/parse.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "profile/config_manager.h"
#include "profile/hero_pack_grant.h"
#include "rewards/vip/mission_vip.h"
#include "services/ks_interface.h"
#include "services/loaded_screens.h"
#include "services/logging/log_manager.h"
#include "services/store/ks_iap.h"
#include "shop/currency/form_coins.h"
#include "shop/hero_packs/form_pack_morrin.h"
#include "shop/hero_packs/ui_pack_hero.h"
#include "shop/packs/form_pack_iap.h"

namespace dusk {
namespace {

// The products that were paid for while there was no profile, with a blank between them. They are stored, so that
// closing the game does not lose them.
constexpr std::string_view kWaitingKey = "waitingPurchases";
constexpr float kFailureDelaySeconds = 1;

// Either screen may not be loaded, so each panel is looked up anew and skipped when absent.
void HideWaitPanels() {
  const Ref<FormPackIAP> offer = loaded::PackOffer();
  for (const Ref<Object> panel : {loaded::WaitPanel(), offer ? offer->obj_LoadingIAP : nullptr}) {
    if (panel) panel->SetActive(false);
  }
}

// The product has to be in the catalogue: the last line reads the lookup's result without a check,
// relying on the caller's.
void ReportPurchase(const ConfigManager& profile, std::string_view productId) {
  // The profile's recorded price belongs to one product only; for another, as when a waiting
  // purchase is granted, the store's text is used.
  const std::string price = profile.NameIAP == productId ? profile.PriceIAP : KS_IAP::Localized(productId);
  LogManager::LogInApp(productId, "", "", "", price, profile.WhereIAP,
                       DataManager::GetLevelCharacter(static_cast<int>(Hero::Tarok)));
  Log::Debug("purchase susscces Item{}", *ItemOfProduct(productId));
}

void GrantRemoveAds() {
  // An open shop makes the grant itself; without one the static function does.
  if (const Ref<FormCoins> shop = loaded::Shop()) return shop->PurchaseSuccessRemoveAds();
  FormCoins::GrantRemoveAds();
}

// The hero's own screen makes the grant where one is present. In `GameManager`'s case that holds
// for Morrin alone, so other heroes fall through to the direct grant.
void GrantHero(Hero hero) {
  if (UIManager::instance) return UIManager::instance->uiPackHero->PurchaseSuccessful(hero);
  if (GameManager::instance && hero == Hero::Morrin) return GameManager::instance->formPackMorrin->PurchaseSuccessful();
  GrantHeroPack(hero);
}

void Grant(ConfigManager& profile, int itemId) {
  if (UIManager::instance) SoundOnMenu::Instance()->PlayListSoundUi(SoundOnMenu::kPurchase);
  // Adds the whole-dollar figure, not the price: item 30 adds 25, though it is shown as $24.99.
  if (MissionVIP::instance) MissionVIP::instance->SpentDollar += kProducts.at(itemId).dollars;
  const ItemKind kind = KindOfItem(itemId);
  if (kind == ItemKind::RemoveAds || kind == ItemKind::DoubleCoins || kind == ItemKind::MoneyPack) {
    Stored<int>("countNonConPurchased", 0) += 1;
  }
  // Each kind has its case and there is no default, so a compiler can warn when a new kind is left
  // out.
  switch (kind) {
    case ItemKind::Coins: return profile.PurchaseSuccessCoin(itemId);
    case ItemKind::Beans: return profile.PurchaseSuccessBeans(itemId);
    case ItemKind::Gems: return profile.PurchaseSuccessGems(itemId);
    case ItemKind::RemoveAds: return GrantRemoveAds();
    case ItemKind::DoubleCoins: return profile.PurchaseSuccessDoubleCoin();
    case ItemKind::MoneyPack: return profile.PurchaseSuccessPack(itemId);
    case ItemKind::HeroPack: return GrantHero(HeroOfPack(itemId));
    case ItemKind::None: return;
  }
}

}  // namespace

void KS_Interface::PurchaseItem(int itemId) {
  // Set before the store is asked, because `Buy` can fail within the call and the failure's log
  // line names this id.
  ItemId = itemId;
  if (KindOfItem(itemId) == ItemKind::None || !KS_IAP::Current) return PurchaseErrorCallBack();
  KS_IAP::Current->Buy(ProductIdOf(itemId));
  select_content(itemId);
}

void KS_Interface::PurchaseSuccsseCallBack(std::string_view productId) {
  const std::optional<int> itemId = ItemOfProduct(productId);
  // An unknown product ends as a failure, before anything is logged, granted or stored.
  if (!itemId) return PurchaseErrorCallBack();

  HideWaitPanels();
  if (const Ref<ConfigManager> profile = ConfigManager::instance) {
    ReportPurchase(*profile, productId);
    Grant(*profile, *itemId);
  } else {
    // Appends instead of replacing, so two purchases of one product are both kept and both
    // granted.
    Prefs::SetString(kWaitingKey, fmt::format("{} {}", Prefs::GetString(kWaitingKey), productId));
  }
}

void KS_Interface::GrantWaitingPurchases() {
  if (!ConfigManager::instance || !Prefs::HasKey(kWaitingKey)) return;
  const std::string waiting = Prefs::GetString(kWaitingKey);
  // Deleted before the grants, so that no purchase is paid again by a later call.
  Prefs::DeleteKey(kWaitingKey);
  for (const std::string_view productId : Utils::Split(waiting, ' ')) {
    // The check passes over empty or unknown pieces, which would otherwise raise the purchase
    // error.
    if (ItemOfProduct(productId)) Guard(this, [&] { PurchaseSuccsseCallBack(productId); });
  }
}

Routine KS_Interface::delayDisLoadingPanel() {
  co_await Seconds(kFailureDelaySeconds);
  HideWaitPanels();
  // The id is read after the delay, so it is the latest one asked for by then.
  Log::Debug("purchase Error Item{}", ItemId);
}

}  // namespace dusk
