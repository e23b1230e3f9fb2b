// Where capsules open: the altar of the capsule screen, and the developer's bench for the old opener.
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "scenes/menu/store/menu_store.h"
#include "scenes/shared/dev_shelf.h"
#include "scenes/shared/store/store.h"
#include "screens/ui_manager.h"
#include "shop/capsules/capsule.h"
#include "shop/capsules/form_capsules.h"
#include "shop/capsules/loot_box_plugin.h"

namespace dusk {
using namespace kit;
namespace {

// Builds the altar screen, the capsule that opens on it and, with developer tools on, a dialog for
// trying the old opener. The new capsule takes its timing from its rig: events in the animation
// set off the sounds and the confetti. The form's stage must exist before a capsule is built, and
// the old opener also needs the form's normal capsule, whose item list it takes over.
constexpr char kRig[] = "shop/capsule";
constexpr char kOpenSound[] = "sound/capsule_open";

}  // namespace

Ref<Object> BuildCapsuleStage(Ref<Object> parent) {
  const auto stage = Page(parent, "CapsuleStage").Hidden();
  // As a raycast target, the backdrop catches taps that would otherwise reach whatever lies
  // beneath the stage.
  Backdrop(stage, "Background/bg_1").Tint(Color::Hex(0x8c84b0))->raycastTarget = true;
  Picture(stage, "capsules/altar").Scale(1.6f).At(0, -250).PopIn();
  Sparkles(stage, 900);
  return stage;
}

// The type sets the skin and the size of the burst: a rare capsule has 90 where the others have
// 60. The capsule starts hidden on the form's stage.
Ref<Capsule> BuildOpeningCapsule(Ref<FormCapsules> form, BoxType type) {
  const auto root = Group(form->stage).At(0, 40).Named("Capsule").Hidden();
  const auto capsule = root.Add<Capsule>();
  capsule->Type = type;
  capsule->myParent = form;

  const auto figure = Figure(root, kRig, 1.5f, type == BoxType::Rare ? "rare" : "default", "opened");
  // With no cross-fade, the figure cuts straight to the next animation and does not blend out of
  // the opened pose it starts in.
  figure->crossFadeSeconds = 0;
  const auto animation = capsule->myAnimation = figure.Add<AnimationOpenCapsule>();
  animation->myParent = capsule;
  animation->animOpen = "open";
  animation->animIdle = "opened";
  animation->eventEnd = "end";

  const auto confetti = SparkBurst(root, type == BoxType::Rare ? 90 : 60, 2000);
  // Keeps the confetti from going off when the capsule is shown; it waits for the burst event.
  confetti->playOnEnable = false;
  // On the screen itself, so that the sound rings on after the capsule has gone.
  const auto speaker = Group(form->Self()).Named("Speaker").Add<AudioSource>();
  // The handler outlives this call, so it holds copies of the speaker and the confetti. The names
  // must match the events in the rig; one that matches none does nothing.
  figure->OnEvent(capsule, [=](const std::string& event) {
    if (event == "land") SoundManager::PlaySoundNew(speaker, "sound/stamp");
    if (event == "rattle") SoundManager::PlaySoundNew(speaker, kOpenSound);
    if (event == "burst") confetti->Play();
  });
  return capsule;
}

void AddOldCapsuleOpener(const MenuScene& scene) {
  if (!Engine::Configuration().developerTools) return;
  const auto root = Modal(scene.popups, "LootBoxPlugin").Hidden();
  root.Self()->tag = "DevTool";
  const auto box = root.Add<LootBoxPlugin>();
  box->formCapsule = scene.ui->formCapsules;
  // Reads through the form's normal capsule, so the capsule screen has to be complete before this
  // runs.
  box->odds.costedItems = scene.ui->formCapsules->normal.capsule->costedItems;
  box->audioMusic = scene.ui->audioMusic;
  box->audioSource = Group(root).Add<AudioSource>();
  box->audioSource->clip = kOpenSound;

  // Closing just hides the dialog, so the same opener comes back from its shelf entry.
  const auto panel = Dialog(root, "Old capsule opener", 1000, 900, [root] { root.Hidden(); });
  box->Fx_capsule = Sparkles(panel, 600).At(0, 40);
  box->Ani = Figure(panel, kRig).At(0, 40);
  PrimaryButton(panel, "Draw 1").Bottom(-220, 110).OnClick(BIND(box, LootBoxPlugin, OpenCapsule));
  SecondaryButton(panel, "Draw 11").Bottom(220, 110).OnClick(BIND(box, LootBoxPlugin, OpenBatch));
  AddDevEntry(scene, "Old capsule", BIND(box, LootBoxPlugin, Show));
}

}  // namespace dusk
