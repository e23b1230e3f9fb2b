// What the battle's animations call at their key frames. Each acts on the object that it sits on.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace dusk {

class GameManager;
class GameView;

class EventAnim : public Component {
 public:
  void CloseAnim();
};

class AnimEvent : public Component {
 public:
  static constexpr std::string_view kTitleRestState = "IdleTitle";
  static constexpr std::string_view kComboRestState = "hitdefault";
  static constexpr std::string_view kGemRestState = "DecGoldDefault";

  void Awake() override;

  // Releases the fight without asking about the first-match guide.
  void EndStartAnim();
  void EndScaleHitCombo();
  void EndDecGold();
  void VoiceStart();

  Ref<GameManager> _gameManager;
  Ref<GameView> _gameView;
};

}  // namespace dusk
