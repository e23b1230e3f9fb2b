/*
 * Looks up damage carriers one level deep at most: `GiveDamage` asks only the object itself, while
 * `CarrierOf` falls back on the parent through `WholeShot`.
 */
#include "fighters/shots/infor_dame_skill.h"

#include "engine/scene/object.h"

namespace dusk {

void GiveDamage(Ref<Object> shot, float damage) {
  if (const auto carrier = shot->Get<IGetDamages>()) carrier->GetDame(damage);
}

Ref<InforDameSkill> CarrierOf(Ref<Object> shot) {
  const auto own = shot->Get<InforDameSkill>();
  return own ? own : WholeShot(shot)->Get<InforDameSkill>();
}

Ref<Object> WholeShot(Ref<Object> shot) { return shot->Parent() ? shot->Parent() : shot; }

}  // namespace dusk
