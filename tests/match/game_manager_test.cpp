/*
 * Plays a whole battle scene in simulated time and looks at the manager's state just before and
 * just after a moment that matters. `Load` builds the scene with its opening banner still to come,
 * while the tests that need a running fight call `Begin`. From there they change the view's public
 * fields or call the manager directly, then let frames pass, since regeneration, glides, shakes
 * and flashes all happen over time.
 */
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "match/camera_shake.h"
#include "match/event_animator.h"
#include "match/hud/form_infor.h"
#include "support/battle_fixture.h"

namespace dusk {
namespace {

using GameManagerTest = BattleTest;

TEST_F(GameManagerTest, TheFightBeginsWhenTheBannerGoesWithFullBarsAndEveryoneInPlace) {
  Load();
  Play(3.4f);
  EXPECT_FALSE(manager->isStartGaming);
  Play(0.2f);
  EXPECT_TRUE(manager->isStartGaming);
  EXPECT_EQ(manager->formInfor->img_HealthPL->fillAmount, 1);
  EXPECT_EQ(view->thePlayer->Position(), manager->posCurrentPlayer);
  EXPECT_EQ(view->EnemiesOfWave(1).at(0)->Self()->Position(), view->lstPosEnemy[1]);
}

TEST_F(GameManagerTest, KiReturnsOnceASecondButNotWhilePaused) {
  Begin();
  view->Mana = 0;
  Play(2.5f);
  // Payments come a second apart, so three of them fit into 2.5 seconds only if the first falls
  // within the first half second. Each is 1.5% of the maximum, which makes 4.5% in all.
  EXPECT_FLOAT_EQ(view->Mana, view->MaxManaPL * 0.015f * 3);
  // This flag is what pauses the regeneration here: three more seconds must add nothing.
  view->isChangeMap = true;
  Play(3);
  EXPECT_FLOAT_EQ(view->Mana, view->MaxManaPL * 0.015f * 3);
}

TEST_F(GameManagerTest, SlowMotionHoldsForRealSecondsAndNeverOutlivesTheScene) {
  Begin();
  manager->PlaySlowMotionEffect(0.4f, 1);
  Play(0.95f);
  EXPECT_EQ(Time::Scale(), 0.4f);
  // The hold has now had 1.2 real seconds. Counted in scaled time that would be 0.48, and the
  // effect would still be on.
  Play(0.25f);
  EXPECT_EQ(Time::Scale(), 1);
  manager->PlaySlowMotionEffect(0.3f, 10);
  // The second effect has nearly all of its ten seconds left when the scene is replaced, so only
  // the change of scene can bring the scale back.
  Load();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameManagerTest, TheSpaceKeyIsNoCheatForAPlayer) {
  Begin();
  view->isChangeMap = true;
  Input::Get().Push({.kind = InputEvent::Kind::KeyDown, .key = KeyCode::Space});
  Frames(2);
  EXPECT_FALSE(manager->isTesting);
}

TEST_F(GameManagerTest, TheHealthBarGlidesToTheNewestValue) {
  Begin();
  const Ref<Image> bar = manager->formInfor->img_HealthPL;
  // The second notice arrives while the bar is still on its way to 0.2. It must drop that goal:
  // the bar ends at 0.7, and after ten frames it is still above 0.75.
  for (const float share : {0.2f, 0.7f}) {
    view->Health = view->MaxHealth * share;
    GameManager::PostNotification(kChangeHealth);
    Frames(5);
  }
  EXPECT_GT(bar->fillAmount, 0.75f);
  Play(1);
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.7f);
}

TEST_F(GameManagerTest, ShakesAddUpStaySmallAndEndAtRest) {
  Load();
  const Ref<CameraShake> shake = view->camShake;
  for (int i = 0; i < 5; ++i) shake->ShakeCamera(40, 2);
  // Five shakes of 40 add up to 200, and the margin of ten allows for some loss.
  EXPECT_GT(shake->shakeAmount, 190);
  float furthest = 0;
  for (int frame = 0; frame < 600; ++frame) {
    Frames(1);
    furthest = std::max(furthest, glm::length(Vec2(shake->Self()->ToLocal(Vec3(0)))));
  }
  EXPECT_GT(furthest, 0.1f);
  EXPECT_LT(furthest, 0.6f);
  EXPECT_FALSE(shake->isRunning);
  EXPECT_EQ(shake->Self()->LocalRotation(), kNoRotation);
}

TEST_F(GameManagerTest, FlashesStayBelowThreeASecond) {
  Load();
  int flashes = 0;
  for (int frame = 0; frame < 180; ++frame) {
    view->eventAnimator->OnCompleteEff();
    view->eventAnimator->OnStartEff();
    flashes += view->eventAnimator->anim->CurrentState() == EventAnimator::kHitState;
    Frames(1);
  }
  // Both calls come in each of the 180 frames, which are three seconds, so the animator itself has
  // to hold flashes back. Nine would be three a second.
  EXPECT_GT(flashes, 3);
  EXPECT_LT(flashes, 9);
}

TEST_F(GameManagerTest, CoinsFlyAtTwentyAndSixtySecondsAndLeaveNothingBehind) {
  Load();
  view->thePlayer->SetActive(false);
  std::vector<int> seconds;
  Play(0.2f);
  // The loop's step plays the five seconds. With the 0.2 seconds before it, each look falls
  // shortly after a multiple of five, and coins seen at 20 must be gone by 25.
  for (int second = 0; second < 70; second += 5, Play(5)) {
    if (Object::Find("FlyingCoin")) seconds.push_back(second);
  }
  EXPECT_EQ(seconds, (std::vector{20, 60}));
}

TEST_F(GameManagerTest, TheWavesHealthRisesToAShareBoundaryAndNeverPastItsWhole) {
  Load();
  view->MaxHealthEnemy = 1000;
  struct Case {
    int shares;
    float health, expected;
  };
  // With 1000 health in 10 shares a boundary lies at each 100, so 40 rises to 100 and 250 to 300.
  // Two rows pin values that lie on a boundary, 300 and 900, and the last shows that zero shares
  // leave the health as it is.
  for (const auto [shares, health, expected] : {Case{10, 40, 100}, Case{10, 250, 300}, Case{10, 950, 1000},
                                                Case{10, 300, 400}, Case{10, 900, 900}, Case{0, 250, 250}}) {
    manager->countPercent_HealthEN = shares;
    view->HealthEnemy = health;
    manager->SetPercentBoss();
    EXPECT_FLOAT_EQ(view->HealthEnemy, expected) << shares << " shares, " << health;
  }
}

}  // namespace
}  // namespace dusk
