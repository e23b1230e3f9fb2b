/*
 * Brings the analytics service up in steps and logs what it delivers. Start asks for the
 * dependency check; a good answer turns on collection and subscribes to messages and tokens, and
 * any other posts an error line. The handlers may run on the service's threads, so they post lines
 * to a mailbox that Update writes out on the main thread.
 */
#include "services/analytics/analytics_startup.h"

#include "core/scene/singleton.h"

namespace dusk {

void AnalyticsStartup::Awake() { KeepFirstInstance(current, this); }

void AnalyticsStartup::Start() {
  // A Ref cannot be followed on another thread; the service is alive whenever it raises an event.
  AnalyticsService& service = *service_;
  service.dependenciesChecked.Subscribe(
      this, [this, &service](DependencyStatus status) { OnDependenciesChecked(service, status); });
  // Must follow the subscription: LocalAnalytics raises its answer inside this call, when a later
  // subscriber would miss it.
  service.CheckAndFixDependencies();
}

void AnalyticsStartup::Update() {
  for (LogEntry& line : lines_.Collect()) Log::Write(line.level, std::move(line.text));
}

void AnalyticsStartup::OnDestroy() {
  if (!service_) return;
  service_->dependenciesChecked.Unsubscribe(this);
  service_->messageReceived.Unsubscribe(this);
  service_->tokenReceived.Unsubscribe(this);
}

void AnalyticsStartup::OnDependenciesChecked(AnalyticsService& service, DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    return lines_.Post({LogLevel::Error, fmt::format("analytics cannot start: status {}", static_cast<int>(status))});
  }
  service.SetCollectionEnabled(true);
  InitializeAnalytics(service);
  // Set last, so that true means that collection was turned on and the handlers are subscribed.
  isInit_analytics = true;
}

void AnalyticsStartup::InitializeAnalytics(AnalyticsService& service) {
  service.SetTokenRegistrationOnInit(true);
  service.messageReceived.Subscribe(this, [this](const CloudMessage& message) { OnMessageReceived(message); });
  service.tokenReceived.Subscribe(this, [this](const std::string&) { OnTokenReceived(); });
  Note("analytics and messaging have started");
}

void AnalyticsStartup::OnTokenReceived() { Note("a registration token has arrived"); }

void AnalyticsStartup::OnMessageReceived(const CloudMessage& message) {
  Note("a message has arrived");
  // A message may come without a notification, so title and body are logged only when there is
  // one.
  if (message.notification) {
    Note("title: " + message.notification->title);
    Note("body: " + message.notification->body);
  }
  if (!message.sender.empty()) Note("from: " + message.sender);
  if (message.link) Note("link: " + *message.link);
  if (!message.data.empty()) Note("data:");
  for (const auto& [key, value] : message.data) Note("  " + key + ": " + value);
}

}  // namespace dusk
