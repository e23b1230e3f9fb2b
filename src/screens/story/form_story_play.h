// The story map, on which the player picks a level of the selected hero's story and has it briefed. Tarok and Brask
// share one map, Morrin and Oltar the other.
#pragma once

#include <array>
#include <vector>

#include "engine/data/json.h"
#include "engine/render/sprite.h"
#include "profile/records/level.h"
#include "screens/form_base.h"

namespace dusk {

class ButtonLevel;
class PopupLevel;
class PopupRemoveDown;
class ScrollSnap;

class FormStoryPlay : public FormBase {
 public:
  static constexpr int kLevelsPerPage = 11;
  static constexpr int kLastStartPage = 8;

  void Open() override;
  void Close() override;
  // Lays the map out for the selected hero.
  void ShowMapPlay();
  void LoadDataLevel();
  // Briefs the level, counted from 0, if it is open.
  void LoadDataBossLevel(int lvSelect);

  void BackHome();
  // These two lead away from the briefing.
  void BackHeroes();
  void BackShop();

  // The marker hops from the chapter's previous level to its current one, which is then briefed.
  Routine IEDeLayShowPopup();

  std::vector<Sprite> lstSpr;  // The face of a locked level, then of an open one.
  Ref<PopupLevel> popupLevel;
  Ref<PopupRemoveDown> popupRemoveDown;
  std::vector<Ref<ButtonLevel>> lstBtnLevel, lstBtnLevelMorrin;
  std::array<Ref<Object>, 2> lstCats, lstEffected;  // By map.
  Ref<Object> eff_Selected;
  Ref<ScrollSnap> scroll_Tarok, scroll_morrin;

  // Of the map in use.
  std::vector<Ref<ButtonLevel>> lstbtn;
  Ref<Object> cat, effSelected;
  Ref<ScrollSnap> scrollSnap;

  int LevelMax = 0;
  int levelSelected = 0;
  Level lvDataBoss;

 private:
  void AdvanceLessons();
  bool IsBriefing() const;

  Json jsonvalue_;
};

}  // namespace dusk
