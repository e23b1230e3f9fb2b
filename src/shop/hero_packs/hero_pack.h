// A timed offer that belongs to one hero, and the two that simply unlock theirs.
#pragma once

#include <string>

#include "engine/scene/object.h"
#include "profile/hero.h"

namespace dusk {

class CountDownTimes;
class Text;

class HeroPack : public Component {
 public:
  virtual void Init() { Open(); }
  virtual void SetTextHeroName();
  virtual void Open();
  virtual void Close() { Self()->SetActive(false); }
  // The countdown runs on while the game is closed.
  void SetCountDown();
  void ResetAllCountDownTime();
  virtual void _DoneCountDownTime() {}
  // The grant.
  virtual void PurchaseSuccessful() {}
  virtual void _BuyClick() {}
  virtual void _CloseClick() {}

  Hero Type = Hero::None;
  int levelActive = 0;  // What the show after the grant counts up to.
  std::string keyTimeCountDown;
  int timeCountDownInit = 0;  // In the countdown's unit.
  Ref<Text> txtNameHero;
  Ref<CountDownTimes> countDown;

 private:
  void ConfigureCountDown();
};

// Its countdown only urges the player on: at the end it starts over.
class UnlockHeroPack : public HeroPack {
 public:
  void Init() override;
  void _DoneCountDownTime() override { ResetAllCountDownTime(); }
  void PurchaseSuccessful() override;
  void _BuyClick() override;
  int ItemId() const;
};

class OltarHeroPack : public UnlockHeroPack {
 public:
  OltarHeroPack() { Type = Hero::Oltar; }
};

class BraskHeroPack : public UnlockHeroPack {
 public:
  BraskHeroPack() { Type = Hero::Brask; }
};

}  // namespace dusk
