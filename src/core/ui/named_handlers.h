// Handlers made with BIND, each kept under the name of the operation that it calls.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/action.h"

namespace dusk {

template <class... Values>
class NamedHandlers {
 public:
  // False, and nothing changes, when the name is taken.
  bool Add(const Handler<Values...>& handler) { return handlers_.emplace(OperationOf(handler), handler.run).second; }
  void Remove(const Handler<Values...>& handler) { handlers_.erase(OperationOf(handler)); }

  // False when there is no such handler.
  bool Run(std::string_view operation, Values... values) const {
    const auto found = handlers_.find(operation);
    if (found == handlers_.end()) return false;
    const auto run = found->second;  // A handler may remove itself.
    run(values...);
    return true;
  }

 private:
  static std::string OperationOf(const Handler<Values...>& handler) {
    return handler.name.substr(handler.name.find('.') + 1);
  }

  std::map<std::string, std::function<void(Values...)>, std::less<>> handlers_;
};

}  // namespace dusk
