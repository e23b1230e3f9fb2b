// The panels of one screen that enter and leave together. A panel that the scene leaves out is skipped.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/panel_mover.h"

namespace dusk {

class MoveGroup : public Component {
 public:
  virtual void MoveIn();
  void MoveOut();

 protected:
  struct Move {
    Ref<PanelMover> panel;
    PanelMover::Reach in = PanelMover::Reach::SelfAndChildren;
    PanelMover::Reach out = in;
  };

  virtual std::vector<Move> Moves() const = 0;
};

class GEAnimCoins : public MoveGroup {
 public:
  Ref<PanelMover> btnHome;

 private:
  std::vector<Move> Moves() const override { return {{btnHome}}; }
};

class GEAnimFreeCoin : public MoveGroup {
 public:
  Ref<PanelMover> animScrollView;

 private:
  std::vector<Move> Moves() const override { return {{animScrollView}}; }
};

class GEAnimSpin : public MoveGroup {
 public:
  Ref<PanelMover> luckywheel;

 private:
  std::vector<Move> Moves() const override { return {{luckywheel}}; }
};

class GeAnimBottom : public MoveGroup {
 public:
  std::vector<Ref<PanelMover>> lstAnim;

 private:
  std::vector<Move> Moves() const override;
};

class GEAnimHome : public MoveGroup {
 public:
  Ref<PanelMover> img_Heroes, scrollSelectMode, setting;
  Ref<PanelMover> btnNextMode, btnPreMode, img_Logo, btnPlay, btnCoins, btnFreeCoin, btnShop, btnAchie, btnMoreGame,
      spinWheel, btnLB, btnVip;

 private:
  std::vector<Move> Moves() const override;
};

class GEAnimShopHeroes : public MoveGroup {
 public:
  // Also keeps the top bar from taking input for a second.
  void MoveIn() override;
  void MoveOUt() { MoveOut(); }

  Ref<PanelMover> m_srollviewAnim, m_btnPlay;
  std::vector<Ref<PanelMover>> lstGE;

 private:
  std::vector<Move> Moves() const override;
};

}  // namespace dusk
