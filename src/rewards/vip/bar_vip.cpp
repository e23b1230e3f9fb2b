#include "rewards/vip/bar_vip.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dusk {

void BarVip::Init(int percentDone) {
  percent = percentDone;
  imgAmount->fillAmount = Clamp01(percent / 100.f);
  txtPercent->text = std::to_string(percent) + '%';
  Open();
}

}  // namespace dusk
