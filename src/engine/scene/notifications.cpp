/*
 * Keeps a list of observers for each name and calls them in order when that name is posted.
 */
#include "engine/scene/notifications.h"

namespace dusk {

std::vector<NotificationCenter::Observer>& NotificationCenter::ObserversOf(std::string_view name) {
  auto& all = Get().observers_;
  const auto found = all.find(name);
  return found != all.end() ? found->second : all[std::string(name)];
}

void NotificationCenter::AddObserver(Ref<Component> observer, std::string_view name, Handler handler) {
  // A null observer matches the entries whose component is gone. If the sweep frees room, the push
  // below needs no larger buffer.
  auto& observers = ObserversOf(name);
  // Sweeping before the list would grow keeps it bounded even for a name that is never posted.
  if (observers.size() == observers.capacity()) RemoveObserver(nullptr, name);
  observers.push_back({observer, std::move(handler)});
}

void NotificationCenter::RemoveObserver(Ref<Component> observer, std::string_view name) {
  std::erase_if(ObserversOf(name), [observer](const Observer& entry) { return entry.component == observer; });
}

void NotificationCenter::Post(std::string_view name, const NotificationData& data) {
  // With the copy, one who leaves during the post is still called, one who joins waits for the
  // next post, and one destroyed meanwhile is skipped below.
  const std::vector<Observer> observers = ObserversOf(name);  // a handler may sign up or leave
  for (const Observer& observer : observers) {
    if (observer.component) Guard(observer.component.Get(), [&] { observer.handler(data); });
  }
}

void NotificationReceiver::Subscribe(std::string_view name) {
  // Leaving first means that subscribing twice still brings one call, now at the end of the order.
  Unsubscribe(name);
  NotificationCenter::AddObserver(this, name,
                                  [this, name = std::string(name)](const NotificationData&) { OnNotification(name); });
}

}  // namespace dusk
