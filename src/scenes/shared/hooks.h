// Short ways for a screen's builder to keep its decoration in step with the game.
#pragma once

#include "engine/scene/object.h"
#include "scenes/shared/redraw.h"

namespace dusk {

inline void WhenShown(Ref<Object> object, std::function<void()> draw) { object->Add<Redraw>(std::move(draw)); }

inline void WhileShown(Ref<Object> object, std::function<void()> draw) {
  object->Add<Redraw>(std::move(draw), Redraw::When::EveryFrame);
}

// Keeps the object active for just as long as the condition holds. Its parent does the watching.
inline void ShowWhile(Ref<Object> object, std::function<bool()> condition) {
  object->SetActive(false);
  WhileShown(object->Parent(), [object, condition] { object->SetActive(condition()); });
}

}  // namespace dusk
