/*
 * Gives hero offers their common opening, name label and countdown, and lets the unlocking packs
 * add a purchase and a grant to it. The label and the countdown are optional: a pack without one
 * skips that part.
 */
#include "shop/hero_packs/hero_pack.h"

#include "core/time/count_down_times.h"
#include "engine/data/text_case.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "profile/hero_pack_grant.h"
#include "services/store/catalog.h"
#include "shop/purchase.h"

namespace dusk {

void HeroPack::Open() {
  Self()->SetActive(true);
  SetTextHeroName();
}

void HeroPack::SetTextHeroName() {
  if (txtNameHero) txtNameHero->text = ToUpper(ConfigManager::instance->GetHeroName(Type));
}

// Key and length have to be in slot 0 before the countdown is started or reset, so both callers
// come through here first.
void HeroPack::ConfigureCountDown() {
  countDown->SetKeyName(0, keyTimeCountDown);
  countDown->SetInitTime(0, static_cast<float>(timeCountDownInit));
}

void HeroPack::SetCountDown() {
  if (!countDown) return;
  ConfigureCountDown();
  countDown->Init(true);
}

void HeroPack::ResetAllCountDownTime() {
  if (!countDown) return;
  ConfigureCountDown();
  countDown->ResetAllTime();
}

void UnlockHeroPack::Init() {
  HeroPack::Init();
  SetCountDown();
}

void UnlockHeroPack::PurchaseSuccessful() { GrantHeroPack(Type); }

// A Type other than Oltar gets Brask's item, so a further pack of this kind needs its own case.
int UnlockHeroPack::ItemId() const { return Type == Hero::Oltar ? item::kOltarPack : item::kBraskPack; }

void UnlockHeroPack::_BuyClick() { BeginPurchase(ItemId()); }

}  // namespace dusk
