// Announcements by name, for components that react to each other without knowing each other. Listeners are called at
// once, in the order in which they signed up, active or not, and are dropped when they are destroyed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/service.h"

namespace dusk {

using NotificationData = std::map<std::string, std::string>;

class NotificationCenter : public Service<NotificationCenter> {
 public:
  using Handler = std::function<void(const NotificationData&)>;

  static void AddObserver(Ref<Component> observer, std::string_view name, Handler handler);
  static void RemoveObserver(Ref<Component> observer, std::string_view name);
  static void Post(std::string_view name, const NotificationData& data = {});

 private:
  struct Observer {
    Ref<Component> component;
    Handler handler;
  };

  static std::vector<Observer>& ObserversOf(std::string_view name);

  std::map<std::string, std::vector<Observer>, std::less<>> observers_;
};

// The publish/subscribe form: a component subscribes by name and hears everything in one handler.
class NotificationReceiver : public Component {
 public:
  static void PostNotification(std::string_view name) { NotificationCenter::Post(name); }
  void Subscribe(std::string_view name);
  void Unsubscribe(std::string_view name) { NotificationCenter::RemoveObserver(this, name); }
  virtual void OnNotification(std::string_view /*name*/) {}
};

}  // namespace dusk
