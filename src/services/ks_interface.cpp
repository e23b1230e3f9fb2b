#include "services/ks_interface.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/scene/singleton.h"
#include "engine/math.h"
#include "engine/scene/notifications.h"
#include "services/remote/remote_settings.h"

namespace dusk {

void KS_Interface::Awake() {
  if (!KeepFirstInstance(Current, this)) return;
  NotificationCenter::AddObserver(this, RemoteSettings::kUpdated, [this](const auto&) { HandleRemoteUpdate(); });
}

void KS_Interface::HandleRemoteUpdate() { Read(*RemoteSettings::Current); }

int KS_Interface::WithSaleBonus(int amount) const {
  if (saleEnable == 0) return amount;
  // The percentage comes from the feed, and must neither shrink a paid pack nor overflow it.
  const std::int64_t bonus = std::max(0, ToInt(propo_sale * static_cast<float>(amount) / 100));
  return static_cast<int>(std::min<std::int64_t>(amount + bonus, std::numeric_limits<int>::max()));
}

}  // namespace dusk
