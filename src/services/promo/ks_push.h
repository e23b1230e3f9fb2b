// Local notifications and the in-app review. The desktop has neither, so asking for one does nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace dusk {

class KS_Push : public Component {
 public:
  std::string Title = "Game Name";
  std::string Message = "Have a nice day";
  float timeToLocalPush = 100;

  void ScheduleLocalNoti_Repeat(int /*id*/, std::string_view /*title*/, std::string_view /*message*/,
                                float /*delaySeconds*/, int /*count*/) {}
  void ScheduleLocalNoti_hourInDay(int /*id*/, std::string_view /*title*/, std::string_view /*message*/, int /*hour*/) {
  }
};

struct NativeReviewRequest {
  static void RequestReview() {}
};

}  // namespace dusk
