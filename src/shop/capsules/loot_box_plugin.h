// The earlier capsule opener, now reached only from the developer tools. It draws and counts spending as the capsule
// screen does, under the same keys, but grants nothing.
#pragma once

#include <span>

#include "engine/scene/object.h"
#include "shop/capsules/capsule_odds.h"

namespace dusk {

class AudioSource;
class Collider;
class FormCapsules;
class Skeleton;

class LootBoxPlugin : public Component {
 public:
  enum class typeBox { Common, Rare, Epic };

  static int Choose(std::span<const float> probs);

  void Awake() override { ResetProb(); }
  void OnEnable() override;
  void OnDisable() override;

  void ResetProb();
  void Show() { Self()->SetActive(true); }
  void OpenCapsule();
  void OpenBatch() { StartRoutine(IERandomExtraCapsule()); }
  void ChangeProbAfterOpen(int idReward) { odds.Shift(idReward); }
  void OpenTenCapsule() { Choose(odds.probItems); }
  Routine IERandomExtraCapsule();
  Routine IEResetAnimation(float t, int idReward);
  void OnRewardCallback(int idReward);
  void LootManager() {}

  typeBox currentTypeBox = typeBox::Common;
  CapsuleOdds::Weights rareProb{30, 16, 12, 12, 28, 2};
  CapsuleOdds::Weights comProb{30, 10, 15, 14, 30, 1};
  CapsuleOdds odds;
  int countTap = 0;

  Ref<FormCapsules> formCapsule;
  Ref<Skeleton> Ani;
  Ref<Object> Fx_capsule;
  Ref<Collider> col;
  Ref<AudioSource> audioMusic, audioSource;

 private:
  // An epic box keeps no spending counter.
  bool CountsSpending() const { return currentTypeBox != typeBox::Epic; }
  void Release();
};

}  // namespace dusk
