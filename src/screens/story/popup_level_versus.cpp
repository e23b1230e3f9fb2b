// The versus intro: the briefing slides away, the two sides face each other, and the battle loads.
#include <fmt/core.h>

#include "core/scene/scene_names.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "screens/form_tab.h"
#include "screens/story/popup_level.h"
#include "screens/ui_manager.h"

namespace dusk {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr int kTipChoices = 13;
constexpr int kMostTips = 10;
constexpr float kTipSeconds = 5;

}  // namespace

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

  const int hero = ConfigManager::instance->IndexHero;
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
  ConfigManager::instance->LevelSelected = levelCurrent - 1;
  StartRoutine(loadAsync(kBattleScene));
}

// Up to three enemies stand with the last one in front.
void PopupLevel::ShowLineUp() {
  const auto& figures = countBoss == 2 ? lstImgEnemy2 : countBoss == 4 ? lstImgEnemy4 : lstImgSetEnemy;
  if (countBoss > std::ssize(figures)) return;
  for (int place = 0; place < countBoss; ++place) {
    figures[place]->SetRig(lstRigs.at(level_.lstidEnemy[countBoss == 4 ? place : countBoss - 1 - place]));
    figures[place]->Self()->SetActive(true);
  }
}

Routine PopupLevel::RandomTips() {
  for (int shown = 0; shown < kMostTips; ++shown) {
    txt_Tips->text = Tr(static_cast<Key>(static_cast<int>(Key::Tip1) + Random::Below(kTipChoices)));
    co_await Seconds(kTipSeconds);
  }
}

Routine PopupLevel::loadAsync(std::string levelName) {
  co_await Seconds(2);
  img_Run->fillAmount = 0;
  const auto load = Scenes::LoadAsync(levelName);
  while (!load->isDone) {
    const float progress = Clamp01(load->progress / SceneLoad::kReady);
    txt_Percent->text = fmt::format("{}%", ToInt(progress * 100));
    img_Run->fillAmount = Clamp01(img_Run->fillAmount + progress);
    co_await NextFrame();
  }
}

}  // namespace dusk
