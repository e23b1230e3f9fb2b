/*
 * Checks the life of objects and components: when they wake, start, update and die, what scene
 * loads and pools keep, and what references and notifications do once their target is gone. Probes
 * write each call into a shared trace, and tests clear it to look at a single stretch. Since much
 * of the work waits for a frame, Frames or Play must run before its effects are checked. Anchored
 * placement is checked here too.
 */
#include <gmock/gmock.h>

#include "support/engine_fixture.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(Trace& trace) : trace_(trace) {}
  void Awake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* call) { trace_.push_back(Owner().name + " " + call); }
  Trace& trace_;
};

struct TraceHolder {
  Trace trace;
};
// The base order matters: the trace is built before the engine and destroyed after it, so probes
// that die with the engine can still write to it.
class ObjectTest : protected TraceHolder, public EngineTest {};

TEST_F(ObjectTest, SceneWakesEverythingThenStartsEverything) {
  Scenes::Register("first", [&] {
    Object::Create("a")->Add<Probe>(trace);
    Object::Create("asleep", nullptr, false)->Add<Probe>(trace);
    Object::Create("b")->Add<Probe>(trace);
    // Nothing wakes while the scene is being built, so objects can refer to each other before any
    // Awake runs.
    EXPECT_TRUE(trace.empty());
  });
  Scenes::Load("first");
  Frames(2);
  EXPECT_THAT(trace,
              ElementsAre("a wake", "a enable", "b wake", "b enable", "a start", "b start", "a update", "b update"));
}

TEST_F(ObjectTest, LoadWaitsForActivationAndKeepsOnlyWhatAskedToStay) {
  const Ref<Object> kept = Object::Create("kept"), dropped = Object::Create("dropped");
  kept->KeepAcrossScenes();
  Scenes::Register("next", [] {});
  const auto load = Scenes::LoadAsync("next");
  // Set before a frame runs, so the load cannot finish first. It then waits at kReady, with the
  // old scene alive, however long it plays.
  load->allowActivation = false;
  Play(1);
  EXPECT_FLOAT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_TRUE(dropped);
  load->allowActivation = true;
  Frames(1);
  EXPECT_TRUE(load->isDone && kept && !dropped);
}

TEST_F(ObjectTest, DestructionEndsTheFrameAndAStaleReferenceStaysFalse) {
  const Ref<Object> parent = Object::Create("parent");
  const Ref<Probe> probe = Object::Create("child", parent)->Add<Probe>(trace);
  Frames(1);
  trace.clear();
  Destroy(parent);
  // Destroy takes effect at the end of the frame, so the child is still alive here and gets one
  // more update.
  EXPECT_TRUE(probe);
  Frames(1);
  EXPECT_THAT(trace, ElementsAre("child update", "child disable", "child destroy"));
  // New objects may take the freed slots; the old references must stay false rather than point to
  // them.
  for (int i = 0; i < 4; ++i) Object::Create("reuses a slot");
  EXPECT_FALSE(parent || probe);

  // Using the dead reference in a callback is reported under the name of the object that scheduled
  // it.
  Object::Create("user")->Add<Component>()->After(0, [probe] { probe->Start(); });
  Frames(1);
  EXPECT_TRUE(ClaimError("user (dusk::Component): used a destroyed reference"));
}

TEST_F(ObjectTest, AnObjectMayDestroyItselfWhileItWakes) {
  struct Duplicate : Component {
    void Awake() override { DestroyImmediate(Self()); }
  };
  const Template copy("copy", [&](Ref<Object> object) {
    object->Add<Duplicate>();
    object->Add<Probe>(trace);
  });
  // The object is gone before Instantiate returns, so the reference is false, and the probe added
  // after the duplicate never wakes.
  EXPECT_FALSE(Instantiate(copy));
  Frames(1);
  EXPECT_TRUE(trace.empty());
}

TEST_F(ObjectTest, APooledObjectCarriesNothingOver) {
  const Template shot("shot", [&](Ref<Object> object) { object->Add<Probe>(trace); });
  const Ref<Object> first = Pool::Spawn(shot, Vec3(1, 2, 0));
  first->SetLocalScale(3);
  Pool::Recycle(first);
  Frames(1);
  trace.clear();
  const Ref<Object> second = Pool::Spawn(shot);
  Frames(1);
  // The reference from before recycling stays false, even if the pool hands out the same object
  // again.
  EXPECT_FALSE(first);
  EXPECT_EQ(second->LocalScale(), Vec3(1));
  EXPECT_THAT(trace, ElementsAre("shot wake", "shot enable", "shot start", "shot update"));
}

TEST_F(ObjectTest, AnchorsFollowTheParentsRectangleAndFlatScalesInvert) {
  const Ref<Object> panel = Object::Create("panel"), corner = Object::Create("corner", panel);
  panel->SetSize({200, 100});
  corner->SetAnchor({1, 1});
  corner->SetAnchoredPosition({-10, -10});
  // The anchor is the panel's top right corner, (100, 50), and the offset takes 10 from each. At
  // 400 wide and twice the scale, it becomes (200 - 10) * 2 = 380 and (50 - 10) * 2 = 80.
  EXPECT_EQ(corner->Position(), Vec3(90, 40, 0));
  panel->SetSize({400, 100});
  panel->SetLocalScale({2, 2, 0});
  EXPECT_EQ(corner->Position(), Vec3(380, 80, 0));
  panel->SetAngle(90);
  // The panel's z scale is 0, so its full matrix has no inverse, yet the world position must still
  // be turned into a local one.
  corner->SetPosition({5, 7, 0});
  EXPECT_LT(glm::distance(corner->Position(), Vec3(5, 7, 0)), 1e-3f);
  // The insets are left and bottom, then right and top: 400 - 10 - 30 = 360 and 100 - 20 - 40 =
  // 40. The uneven insets move the centre to (-10, -10).
  corner->Stretch({10, 20}, {30, 40});
  EXPECT_EQ(corner->Size(), Vec2(360, 40));
  EXPECT_EQ(corner->LocalPosition(), Vec3(-10, -10, 0));
}

TEST_F(ObjectTest, NotificationsSkipObserversDestroyedOnTheWay) {
  const Ref<Component> first = Object::Create("first")->Add<Component>();
  const Ref<Component> second = Object::Create("second")->Add<Component>();
  NotificationCenter::AddObserver(first, "news", [&](const NotificationData& data) {
    trace.push_back(data.at("word"));
    // The second observer dies while the notification is still being delivered, so its callback
    // must not run.
    DestroyImmediate(second->Self());
  });
  NotificationCenter::AddObserver(second, "news", [&](const NotificationData&) { trace.push_back("second"); });
  NotificationCenter::Post("news", {{"word", "hello"}});
  EXPECT_THAT(trace, ElementsAre("hello"));
}

}  // namespace
}  // namespace dusk
