// The damage carrier of a shot: whoever makes the shot writes its damage here, and whatever it hits reads it.
#pragma once

#include "engine/scene/component.h"

namespace dusk {

class IGetDamages : public Component {
 public:
  virtual void GetDame(float dame) = 0;
};

class InforDameSkill : public IGetDamages {
 public:
  void GetDame(float dame) override { damage = dame; }

  float damage = 0;
  bool isForPlayer = false;
};

// Does nothing to a shot without a carrier.
void GiveDamage(Ref<Object> shot, float damage);
// The object's own carrier, or else its parent's; none when neither has one.
Ref<InforDameSkill> CarrierOf(Ref<Object> shot);
// What has to go to be rid of a shot: its parent when it has one.
Ref<Object> WholeShot(Ref<Object> shot);

}  // namespace dusk
