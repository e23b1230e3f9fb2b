// Starts the analytics and messaging service once its dependencies are there, and notes in the log what it delivers.
#pragma once

#include "engine/log.h"
#include "services/analytics/analytics_service.h"

namespace dusk {

class AnalyticsStartup : public Component {
 public:
  explicit AnalyticsStartup(Ref<AnalyticsService> service) : service_(service) {}

  static inline Ref<AnalyticsStartup> current;
  std::atomic<bool> isInit_analytics = false;

  // The game follows no message topics.
  void Subscribe() {}
  void UnSubcribe() {}

  // Hands the service an event that the logging client reports.
  void LogEvent(std::string_view event, std::string_view json) {
    if (service_) service_->LogEvent(event, json);
  }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // These run on the service's threads.
  void OnDependenciesChecked(AnalyticsService& service, DependencyStatus status);
  void InitializeAnalytics(AnalyticsService& service);
  void OnTokenReceived();
  void OnMessageReceived(const CloudMessage& message);
  void Note(std::string line) { lines_.Post({LogLevel::Debug, std::move(line)}); }

  Ref<AnalyticsService> service_;
  Mailbox<LogEntry> lines_;  // The log belongs to the main thread.
};

}  // namespace dusk
