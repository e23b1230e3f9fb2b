// The versus intro: the briefing slides away, the two sides face each other, and the battle loads.
#include <fmt/core.h>

#include "core/scene/scene_names.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "profile/config_manager.h"
#include "screens/battle_wait.h"
#include "screens/form_tab.h"
#include "screens/story/popup_level.h"
#include "screens/ui_manager.h"

namespace dusk {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

// Works as a coroutine: 0.5 s for the briefing to leave, 0.5 s for the hero to slide in and 0.3 s
// after the enemies appear, so the versus sign comes up about 1.3 s after the start. `cgForm`
// stops taking input before the first wait.
Routine PopupLevel::StartShowVS() {
  UIManager::instance->formTab->Close();
  imgBGVs->SetActive(true);
  cgForm->interactable = false;
  for (const Tween& slide :
       {AnchorMoveX(obj_FrameHero, -1275, kSlideSeconds), AnchorMoveX(obj_frameBoss, 1315, kSlideSeconds),
        AnchorMoveY(obj_FrameBig, -1000, 0.3f), AnchorMoveY(btnPlay, -700, kSlideSeconds),
        AnchorMoveY(btnSale, -86, kSlideSeconds), AnchorMoveY(btnDoubleReward, -800, kSlideSeconds)}) {
    slide.Ease(Ease::Linear);
  }
  co_await Seconds(kSlideSeconds);
  // The pieces are hidden only after the wait; done earlier, it would cut their slides short.
  for (const Ref<Object> piece : {obj_FrameHero, obj_frameBoss, obj_FrameBig, btnPlay, btnSale, btnDoubleReward}) {
    piece->SetActive(false);
  }

  const int hero = ConfigManager::instance->IndexHero;
  // `IndexHero` counts from 1 and the list from 0, so hero 2 uses entry 1; an index outside the
  // list makes `at` throw.
  const Ref<Skeleton> art = obj_Heroes.at(hero - 1);
  art->SetSkin(fmt::format("asc_{}", ConfigManager::instance->LvChar.Get()));
  art->Self()->SetActive(true);
  AnchorMoveX(art->Self(), static_cast<Hero>(hero) == Hero::Tarok ? -405 : -377, kSlideSeconds).Ease(Ease::Linear);
  co_await Seconds(kSlideSeconds);

  ShowLineUp();
  co_await Seconds(0.3f);

  txt_Vs->SetActive(true);
  txt_Vs->Get<Animator>()->Play(kVersusState);
  SoundManager::PlaySound(audioSource);
  obj_loading->SetActive(true);
  StartRoutine(RandomTips());
  // Stored counting from 0, while the popup counts from 1: level 5 becomes 4. This is done before
  // the battle scene starts to load.
  ConfigManager::instance->LevelSelected = levelCurrent - 1;
  StartRoutine(loadAsync(kBattleScene));
}

// Up to three enemies stand with the last one in front.
void PopupLevel::ShowLineUp() {
  const auto& figures = countBoss == 2 ? lstImgEnemy2 : countBoss == 4 ? lstImgEnemy4 : lstImgSetEnemy;
  // With more enemies than figures, none is shown, rather than indexing past the end of the list.
  if (countBoss > std::ssize(figures)) return;
  for (int place = 0; place < countBoss; ++place) {
    // With three enemies, places 0, 1 and 2 take enemies 2, 1 and 0; with four, each place takes
    // the enemy of the same number.
    figures[place]->SetRig(lstRigs.at(level_.lstidEnemy[countBoss == 4 ? place : countBoss - 1 - place]));
    figures[place]->Self()->SetActive(true);
  }
}

Routine PopupLevel::RandomTips() { return RotateTips(txt_Tips, Key::Tip13); }

Routine PopupLevel::loadAsync(std::string levelName) {
  return LoadWithProgress(std::move(levelName), img_Run, txt_Percent);
}

}  // namespace dusk
