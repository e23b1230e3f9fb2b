/*
 * Assembles the menu scene by calling one function per feature in a fixed order. The managers and
 * the controller come first, then the layers and the home screen, and then the features that enter
 * themselves in the controller. Later steps read what earlier ones stored there, so the order
 * carries dependencies as well as depth.
 */
#include "scenes/menu/menu_scene.h"

#include "core/scene/keep_objects.h"
#include "engine/audio/audio_source.h"
#include "scenes/menu/heroes/heroes.h"
#include "scenes/menu/rewards/menu_rewards.h"
#include "scenes/menu/shell/shell.h"
#include "scenes/menu/store/menu_store.h"
#include "scenes/menu/story/story.h"
#include "scenes/shared/common_screens.h"
#include "scenes/shared/guides.h"
#include "scenes/shared/persistent_objects.h"
#include "screens/ui_manager.h"

namespace dusk {
namespace {

Ref<AudioSource> AddSource(Ref<Object> parent, const std::string& name, const AudioClip& clip) {
  const auto source = Object::Create(name, parent)->Add<AudioSource>();
  source->clip = clip;
  return source;
}

Ref<UIManager> AddController() {
  const auto object = Object::Create("UIManager");
  const auto ui = object->Add<UIManager>();
  ui->musicClip = {"music/menu"};
  ui->musicStory = {"music/map"};
  ui->audioClick = AddSource(object, "Click", "sound/click");
  // Takes the first menu track, so musicClip must be set before this line. The source starts at
  // volume 0 and stays silent until something raises it.
  ui->audioMusic = AddSource(object, "Music", ui->musicClip.front());
  ui->audioMusic->loop = true;
  ui->audioMusic->volume = 0;
  return ui;
}

}  // namespace

void BuildMenuScene() {
  AddLocalizeManager();
  AddProfile();
  AddSoundOnMenu();
  Object::Create("KeepObjects")->Add<KS_KeepObjects>();

  // The controller wakes before the screens, which look for it to tell the menu from a match.
  const Ref<UIManager> ui = AddController();
  // Both slots start empty. The hero pack slot has to be set before AddHeroPacks runs, as that
  // builds its card inside it.
  MenuScene scene{AddSceneLayers(), ui, {}, {}};
  AddBackdrop(scene);
  AddDeveloperMode();
  AddTitle(scene);
  AddHome(scene);
  AddTopBar(scene);
  AddCovers(scene);
  ui->popupInfor = BuildMessagePopup(scene.popups);

  // The features, from back to front within each layer.
  AddHeroShop(scene);
  AddHeroPacks(scene);
  AddStoryMap(scene);
  AddTeammatePicker(scene);
  AddStore(scene);
  AddMenuRewards(scene);

  ui->formGuide = BuildCurrencyGuide(scene.popups);
  AddLeaderBoard(scene);
  AddSettings(scene);
  AddCheatForm(scene);
  RaiseMessagesAndCovers(scene);
}

}  // namespace dusk
