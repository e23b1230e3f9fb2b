/*
 * Checks that leaving a scene turns the sound off whatever switch is stored, and that the scene
 * base of the next scene sets it from the store again.
 */
#include "core/scene/scene_base.h"

#include "support/engine_fixture.h"

namespace dusk {
namespace {

using SceneBaseTest = EngineTest;

TEST_F(SceneBaseTest, SilenceLastsUntilTheNextSceneAppliesTheStoredSwitch) {
  for (const bool isSoundOn : {false, true}) {
    DataManager::SaveSound(isSoundOn);
    Object::Create("Leaving")->Add<SceneBase>()->LoadScene();
    EXPECT_FALSE(SoundManager::isSound);
    World::Get().ReplaceScene([] { Object::Create("Arriving")->Add<SceneBase>(); });
    EXPECT_EQ(SoundManager::isSound, isSoundOn);
  }
}

}  // namespace
}  // namespace dusk
