#include "profile/top_bar_refresh.h"

#include "engine/scene/notifications.h"

namespace dusk {

void RefreshTopBar(Balance /*balance*/) { NotificationCenter::Post("BalanceChanged"); }

}  // namespace dusk
