/*
 * Moves a small round shot around a capsule at the origin and checks contacts, presses and rays. A
 * contact is found when a frame runs, so MoveShot steps one frame after each move. Ear records
 * what its object is told.
 */
#include "support/engine_fixture.h"

namespace dusk {
namespace {

struct Ear : Component {
  std::vector<Contact> contacts;
  int presses = 0;
  void OnContact(const Contact& contact) override { contacts.push_back(contact); }
  void OnPointerPress() override { ++presses; }
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    body->Add<CapsuleCollider>();
    shot->Add<CircleCollider>()->radius = 0.1f;
    // Starting far away keeps the setup itself from causing a contact.
    MoveShot({-5, 0});
  }
  void MoveShot(Vec2 to) {
    shot->SetPosition(Vec3(to, 0));
    Frames(1);
  }

  Ref<Object> body = Object::Create("body"), shot = Object::Create("shot");
  Ref<Ear> bodyEar = body->Add<Ear>(), shotEar = shot->Add<Ear>();
};

TEST_F(PhysicsTest, AContactIsReportedOnceToBothSidesEvenWhenDisabled) {
  bodyEar->SetEnabled(false);
  // The capsule's side is at x = -0.5, so the shot of radius 0.1 touches at -0.55; it then stays
  // inside for two moves and leaves without a second report.
  for (const float x : {-0.55f, -0.2f, 0.3f, 3.f, 6.f}) MoveShot({x, 0});
  ASSERT_EQ(bodyEar->contacts.size(), 1u);
  EXPECT_EQ(shotEar->contacts.size(), 1u);
  EXPECT_EQ(bodyEar->contacts[0].other, shot);
  EXPECT_NEAR(bodyEar->contacts[0].point.x, -0.5f, 0.1f);
}

TEST_F(PhysicsTest, AFastShotHitsWhatLiesOnItsPathAndNothingElse) {
  MoveShot({5, 3});
  MoveShot({5, 0});
  EXPECT_TRUE(bodyEar->contacts.empty());
  // One frame carries the shot from 5 to -5. The whole path is tested, so it hits the right side
  // first, at 0.5.
  MoveShot({-5, 0});
  ASSERT_EQ(bodyEar->contacts.size(), 1u);
  EXPECT_NEAR(bodyEar->contacts[0].point.x, 0.5f, 0.1f);
  // With this mask the shot no longer meets the body, and crossing it again adds nothing.
  shot->Get<Collider>()->mask = 2;
  MoveShot({-6, 0});
  MoveShot({5, 0});
  EXPECT_EQ(bodyEar->contacts.size(), 1u);
}

TEST_F(PhysicsTest, PressesAndRaysFindTheirTargets) {
  Physics::PressAt({0.45f, 0.95f});  // in the capsule's box, outside its round end
  Physics::PressAt({0, 0.95f});
  EXPECT_EQ(bodyEar->presses, 1);

  body->Add<RayTarget>()->size = {4, 4};
  // The target reaches 2 to each side, so x = 1 hits and x = 3 misses. It lies 10 away, beyond the
  // last ray's limit of 2.
  EXPECT_EQ(Physics::Raycast({{1, 1, -10}, {0, 0, 1}}).value().point, Vec3(1, 1, 0));
  EXPECT_FALSE(Physics::Raycast({{3, 1, -10}, {0, 0, 1}}));
  EXPECT_FALSE(Physics::Raycast({{1, 1, -10}, {0, 0, 1}}, 2));
}

}  // namespace
}  // namespace dusk
