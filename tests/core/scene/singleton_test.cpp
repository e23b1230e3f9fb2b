#include "core/scene/singleton.h"

#include "support/engine_fixture.h"

namespace dusk {
namespace {

struct Lazy : model::Singleton<Lazy> {
  static constexpr std::string_view kTypeName = "Lazy";
};
struct Eager : tools::Singleton<Eager> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, AStandInServesOnlyScenesWithoutTheirOwn) {
  for (const char* name : {"First", "Second"}) {
    World::Get().ReplaceScene([name] { Object::Create(name)->Add<Lazy>(); });
    EXPECT_EQ(Lazy::Instance()->Self()->name, name);
  }
  World::Get().ReplaceScene([] {});
  const Ref<Lazy> made = Lazy::Instance();
  World::Get().ReplaceScene([] {});
  EXPECT_TRUE(made && made == Lazy::Instance());

  World::Get().ReplaceScene([] { Object::Create("Third")->Add<Lazy>(); });
  EXPECT_EQ(Lazy::Instance()->Self()->name, "Third");
}

TEST_F(SingletonTest, TheFirstToWakeWins) {
  EXPECT_FALSE(Eager::Instance());
  World::Get().ReplaceScene([] {
    Object::Create("First")->Add<Eager>()->IsDontDestroyOnLoad = true;
    Object::Create("Second")->Add<Eager>();
  });
  // The later object goes with its component, not the component alone.
  EXPECT_FALSE(Object::Find("Second"));
  World::Get().ReplaceScene([] {});
  EXPECT_EQ(Eager::Instance()->Self()->name, "First");
}

}  // namespace
}  // namespace dusk
