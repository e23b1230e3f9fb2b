// Posts messages to the logging server and forgets them: nothing is queued or tried again.
#pragma once

#include <string>

#include "services/sdk/singletons.h"

namespace dusk {

class NetSender : public OrvaneSDK::OSDK_PersistentSingleton<NetSender> {
 public:
  static bool IsOpenPushLog();
  static void SetIsOpenPushLog(bool isOpen);

  // Without an address no connection is opened.
  void Send(const std::string& uri, const std::string& data);

  void Start() override;
  void OnDestroy() override;

 private:
  Routine IESend(std::string uri, std::string data);
};

}  // namespace dusk
