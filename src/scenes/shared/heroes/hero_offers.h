// The hero packs' dialogs, and what a match shows of them. Each is built closed.
#pragma once

#include "engine/ui/action.h"
#include "scenes/shared/heroes/hero_stage.h"
#include "services/button_context.h"

namespace dusk {

class FormBuySales;
class FormPackMorrin;
class HeroPack;
class TimerManager;
struct BattleScene;

// The sale goes on `root` itself; the other two are laid out under `parent`.
Ref<FormBuySales> BuildLevelSale(Ref<Object> root, Ref<TimerManager> timer);
void BuildMorrinOffer(Ref<Object> parent, Ref<FormPackMorrin> pack, Action close, WhereLogIAP where);
Ref<HeroPack> BuildUnlockPack(Ref<Object> parent, Hero hero, Action close);

Ref<TimerManager> AddSaleTimer();
// After the result screen, whose sale button it labels.
void AddHeroOffers(const BattleScene& scene);

}  // namespace dusk
