// Lets a screen's builder keep its decoration in step with the game, which knows nothing of that decoration.
#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace dusk {

// Calls it each time the object becomes active.
void WhenShown(Ref<Object> object, std::function<void()> call);
// Calls it then too, and in every frame while the object is active.
void WhileShown(Ref<Object> object, std::function<void()> call);
// Keeps the object active for just as long as the condition holds. Its parent does the watching.
void ShowWhile(Ref<Object> object, std::function<bool()> condition);

}  // namespace dusk
