// The phases of a stage as an event that anyone may listen to, and the cover that fades in when a stage is cleared.
#pragma once

#include <functional>
#include <map>

#include "engine/anim/tween.h"
#include "engine/platform/date_time.h"
#include "engine/ui/image.h"

namespace dusk {

enum class GameStates { START, WIN, LOSE, SPECIALSKILL, TRANSFORM, HIT };

class GameStateManager : public Component {
 public:
  using GameStateChanged = std::function<void(GameStates)>;
  using SpeedyChanged = std::function<void(float factor, bool baseSpeed)>;

  // Returns the ticket with which the handler is removed.
  static int AddHandler(GameStateChanged handler) {
    gameStateChanged.emplace(++lastTicket_, std::move(handler));
    return lastTicket_;
  }
  static void RemoveHandler(int ticket) { gameStateChanged.erase(ticket); }

  void DoFadeInOnClearStage() {
    imageLoading->Self()->SetActive(true);
    FadeTo(imageLoading, 1, 1);
  }

  static inline std::map<int, GameStateChanged> gameStateChanged;
  Ref<Object> mainCharacter;
  Ref<Image> imageLoading;
  DateTime startMoment;

 private:
  static inline int lastTicket_ = 0;
};

}  // namespace dusk
