// A view that is updated by named commands.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "core/ui/named_handlers.h"
#include "engine/log.h"
#include "engine/scene/component.h"

namespace dusk {

using ViewParameters = std::map<std::string, std::any>;

// Callers that only send commands can hold this interface without knowing the component behind it.
class IView {
 public:
  virtual void OnUpdateUI(std::string_view command, const ViewParameters& parameters) = 0;

 protected:
  // Protected and not virtual, so a view cannot be deleted through an IView pointer.
  ~IView() = default;
};

class ViewScript : public Component, public IView {
 public:
  using Updater = Handler<const ViewParameters&>;

  // The first handler of a name stays.
  void RegisterUpdater(const Updater& handler) { updaters_.Add(handler); }
  // Removal goes by the operation's name, so it also takes out a different handler registered
  // under that name.
  void UnRegisterUpdater(const Updater& handler) { updaters_.Remove(handler); }

  void OnUpdateUI(std::string_view command, const ViewParameters& parameters) override {
    // An unknown command is logged and otherwise ignored.
    if (!updaters_.Run(command, parameters)) Log::Error("Not Register delegate {}", command);
  }

 private:
  NamedHandlers<const ViewParameters&> updaters_;
};

}  // namespace dusk
