/*
 * Lets companions act in a running battle and measures when, where and how hard. Each BeginAs
 * starts a fresh battle, so the companion has to be looked up again after it.
 */
#include "fighters/companions/pet_controller.h"
#include "fighters/companions/team_mate.h"
#include "support/hero_fixture.h"

namespace dusk {
namespace {

using Companions = HeroTest;

TEST_F(Companions, TheGiftPetThrowsTwoItemsAVisitAndLeaves) {
  BeginAs(1);
  const auto pet = Object::FindFirst<PetController>();
  std::vector<double> throws;
  for (Ref<Object> last; Time::SinceSceneLoad() < 30; Frames(1)) {
    // A throw counts when the object found differs from the one of the frame before, so an item in
    // flight is counted once.
    const auto item = Object::Find("Gift");
    if (item && item != last) throws.push_back(Time::SinceSceneLoad());
    last = item;
  }
  ASSERT_EQ(throws.size(), 2u);
  EXPECT_NEAR(throws[0], 19.9, 0.15);
  EXPECT_EQ(pet->count, 0);
  EXPECT_EQ(pet->Self()->AnchoredPosition().y, PetController::kAwayY);
  EXPECT_FALSE(Object::Find("Gift"));
}

TEST_F(Companions, ATeammateFollowsTheHeroAndMakesItsNumberOfAttacks) {
  for (int index = 0; index < kTeammateCount; ++index) {
    Profile().KiSelectedTarok = index;
    BeginAs(1);
    const auto mate = Object::FindFirst<TeamMate>();
    mate->_timesAttack = 3;
    hero->Self()->SetPosition({-4, -1, 0});
    Play(3);
    EXPECT_LT(glm::distance(mate->Self()->Position(), hero->posPet->Position()), 0.01f);
    // No attack may land in the first 3 seconds; afterwards three attacks of 20 each cost 60.
    EXPECT_EQ(foe->heath, kFoeHealth);
    Play(30);
    EXPECT_EQ(foe->heath, kFoeHealth - 3 * 20);
  }
}

}  // namespace
}  // namespace dusk
