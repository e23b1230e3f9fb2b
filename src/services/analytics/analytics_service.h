// What the game needs of an analytics and cloud-messaging service. It may answer, and be called back, on any thread.
#pragma once

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <string_view>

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
  // Each event that the game reports, on the main thread: its name, such as "cs_level_log", and the JSON object that
  // the logging server is posted for it.
  virtual void LogEvent(std::string_view event, std::string_view json) = 0;

  EventSource<DependencyStatus> dependenciesChecked;
  EventSource<std::string> tokenReceived;
  EventSource<CloudMessage> messageReceived;
};

// The built-in one. It starts, and neither collects nor sends anything: events reach only the logging server.
class LocalAnalytics : public AnalyticsService {
 public:
  void CheckAndFixDependencies() override { dependenciesChecked.Raise(DependencyStatus::Available); }
  void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
  void SetTokenRegistrationOnInit(bool enabled) override { registersToken = enabled; }
  void LogEvent(std::string_view, std::string_view) override {}

  std::atomic<bool> isCollecting = false;
  std::atomic<bool> registersToken = false;
};

}  // namespace dusk
