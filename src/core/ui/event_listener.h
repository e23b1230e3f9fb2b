// Attaches a handler to a control's event for the rest of the control's life.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/ui/control.h"

namespace dusk::EventListener {

// The type_identity_t wrapper keeps the handler out of template deduction, so Values comes from
// the event alone. Otherwise an argument that needs converting to Handler would not compile.
template <class... Values>
void AddEvent(ControlEvent<Values...>& event, std::type_identity_t<Handler<Values...>> handler) {
  event.Add(std::move(handler));
}

// The named forms fix the value type, so passing an event of another kind fails at compile time.
inline void AddButtonEvent(ControlEvent<>& event, Handler<> handler) { event.Add(std::move(handler)); }
inline void AddInputSunmitEvent(ControlEvent<std::string>& event, Handler<std::string> handler) {
  event.Add(std::move(handler));
}
inline void AddInputChangeEvent(ControlEvent<std::string>& event, Handler<std::string> handler) {
  event.Add(std::move(handler));
}
inline void AddSliderEvent(ControlEvent<float>& event, Handler<float> handler) { event.Add(std::move(handler)); }
inline void AddToggleEvent(ControlEvent<bool>& event, Handler<bool> handler) { event.Add(std::move(handler)); }

}  // namespace dusk::EventListener
