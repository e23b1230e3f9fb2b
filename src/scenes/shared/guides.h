// The small dialogs that lead from something the player lacks to where it can be had. Each is built closed.
#pragma once

#include "engine/scene/object.h"

namespace dusk {

class FormGuide;
class FormGuideBooster;

Ref<FormGuide> BuildCurrencyGuide(Ref<Object> parent);
Ref<FormGuide> BuildTeammateGuide(Ref<Object> parent);
Ref<FormGuideBooster> BuildBoosterGuide(Ref<Object> parent);

}  // namespace dusk
