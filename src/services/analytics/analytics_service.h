// What the game needs of an analytics and cloud-messaging service. It may answer, and be called back, on any thread.
#pragma once

#include <atomic>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/threads.h"

namespace dusk {

enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };

struct CloudMessage {
  struct Notification {
    std::string title;
    std::string body;
  };

  std::optional<Notification> notification;
  std::string sender;
  std::optional<std::string> link;
  std::map<std::string, std::string> data;
};

class AnalyticsService : public Component {
 public:
  // Answers through `dependenciesChecked`.
  virtual void CheckAndFixDependencies() = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetTokenRegistrationOnInit(bool enabled) = 0;

  EventSource<DependencyStatus> dependenciesChecked;
  EventSource<std::string> tokenReceived;
  EventSource<CloudMessage> messageReceived;
};

// The built-in one. It starts, and neither collects nor sends anything.
class LocalAnalytics : public AnalyticsService {
 public:
  void CheckAndFixDependencies() override { dependenciesChecked.Raise(DependencyStatus::Available); }
  void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
  void SetTokenRegistrationOnInit(bool enabled) override { registersToken = enabled; }

  std::atomic<bool> isCollecting = false;
  std::atomic<bool> registersToken = false;
};

}  // namespace dusk
