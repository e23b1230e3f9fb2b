// Small components that a scene may carry. None of them affects a match.
#pragma once

#include <string>

#include "core/scene/singleton.h"
#include "engine/render/sprite_renderer.h"

namespace dusk {

// The names of a fighter's animations.
class SkeletonController : public Component {
 public:
  static inline Ref<SkeletonController> instance;

  void Start() override { instance = this; }

  std::string idle, tuSkillLumen, skillLumen, skill2, skill3, skillMelee_1, skillMelee_2, skillMelee_3;
  std::string _trans, block, tuSkill4, skill4, skillMore;
};

class EffManager : public Component {};

// Keeps its object across scenes.
class CheckShowRemove : public model::Singleton<CheckShowRemove> {
 public:
  static constexpr std::string_view kTypeName = "CheckShowRemove";

  void Start() override { Self()->KeepAcrossScenes(); }

  int isShowRemove = 0;
};

// A health bar made of one sprite, which shrinks towards its left end.
class HPBar : public Component {
 public:
  static constexpr float kHalfWidthUnits = 0.16f;

  void SetCurrentPercentHP(float per) {
    m_CurrentPercent = per;
    const float share = per / 100;
    m_CurrentHpBar->Self()->SetLocalPosition({(share - 1) * kHalfWidthUnits, 0, 0});
    m_CurrentHpBar->Self()->SetLocalScale({share, 1, 1});
  }

  Ref<SpriteRenderer> m_CurrentHpBar;
  float m_CurrentPercent = 100;
};

class PlayerHealth : public Component {
 public:
  int HealthMax = 0, HealthCurrent = 0;
};

}  // namespace dusk
