/*
 * Shows a percentage as bar and text; only the bar is clamped, so 120 fills it and reads 120%.
 */
#include "rewards/vip/bar_vip.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dusk {

void BarVip::Init(int percentDone) {
  percent = percentDone;
  SetAmount();
  SetText();
  Open();
}

void BarVip::SetAmount() { imgAmount->fillAmount = Clamp01(percent / 100.f); }

void BarVip::SetText() { txtPercent->text = std::to_string(percent) + '%'; }

}  // namespace dusk
