// Named animation states of an object. The scene says what each state shows and which calls it makes on the way; the
// game only plays them by name. The default state plays whenever the object becomes active.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace dusk {

struct AnimatorEvent {
  float seconds;
  std::function<void()> call;
};

struct AnimatorState {
  float seconds = 1;
  bool loops = false;
  // Shows the state at a fraction of its length, from 0 to 1. May be empty.
  std::function<void(float)> sample;
  std::vector<AnimatorEvent> events;
  // The state that follows; without one the last pose holds.
  std::string next;
};

class Animator : public Component {
 public:
  std::string defaultState;
  float speed = 1;
  bool usesUnscaledTime = false;

  void AddState(std::string name, AnimatorState state);
  // Starts the state anew and shows that moment of it at once. An unknown name throws.
  void Play(std::string_view name, float fraction = 0);
  const std::string& CurrentState() const { return currentName_; }
  bool IsFinished() const { return isFinished_; }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Show() const;

  std::map<std::string, AnimatorState, std::less<>> states_;
  const AnimatorState* current_ = nullptr;
  std::string currentName_;
  float time_ = 0;
  int playCount_ = 0;
  bool isFinished_ = true;
};

}  // namespace dusk
