// The banner across the battle field. The start banner releases the fight when it goes; the other two announce the end.
#pragma once

#include <string_view>

#include "match/battle_names.h"
#include "screens/form_base.h"

namespace dusk {

class Animator;
class GameManager;
class GameView;
class Image;

class FormTitle : public FormBase {
 public:
  static constexpr std::string_view kWinState = "movewin", kLoseState = "aniLose";
  static constexpr float kStartSeconds = 2;

  void Open() override;
  void Close() override;

  Ref<Animator> m_TitleStart, m_TitleLose, m_TitleWin;
  Ref<GameView> _gameView;
  Ref<GameManager> _gameManager;
  Ref<Image> img_nen;
  int idTitle = kTitleStart;  // A `BattleTitle`, set before opening.

 private:
  Routine ReleaseFight();
};

}  // namespace dusk
