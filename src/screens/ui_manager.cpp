/*
 * Starts the menu scene and runs its sound, music and loading overlay. `Start` applies the saved
 * sound settings and, after `timeLoading` seconds, calls `OpenGame`, which picks the first screen
 * from the current `LoadSceneManager` or, without one, opens the title menu. The music fade and
 * the choice of clips share `isMusic_`, and raising the overlay and its timed hiding share one
 * named timer.
 */
#include "screens/ui_manager.h"

#include "core/scene/load_scene_manager.h"
#include "core/settings/data_manager.h"
#include "core/sound/sound_banks.h"
#include "engine/anim/animator.h"
#include "engine/time/random.h"
#include "engine/ui/image.h"
#include "match/result/form_loading_game.h"
#include "profile/config_manager.h"
#include "rewards/daily/reward_system.h"
#include "rewards/vip/form_vip.h"
#include "screens/form_tab.h"
#include "screens/home/form_home.h"
#include "screens/home/form_menu.h"
#include "screens/menu_background.h"

namespace dusk {
namespace {

constexpr float kMusicVolume = 0.5f;
constexpr float kMusicFadeInSeconds = 0.5f;
constexpr float kMusicFadeOutSeconds = 1;
constexpr float kReturnFromMatchSeconds = 1;
constexpr std::string_view kHideOverlay = "HideOverlay";

}  // namespace

void UIManager::OnEnable() {
  if (!ConfigManager::instance->IsFirstOpenGame) formMenu->Self()->SetActive(false);
}

void UIManager::Start() {
  SetIsSound(DataManager::IsSound());
  SetIsMusic(DataManager::GetMusic());
  if (LoadSceneManager::current) {
    if (formLoadingGame) formLoadingGame->Self()->SetActive(true);
    timeLoading = kReturnFromMatchSeconds;
  }
  if (formVip) formVip->LoadData(true);
  After(timeLoading, [this] { OpenGame(); });
}

void UIManager::OpenGame() {
  if (formLoadingGame) formLoadingGame->Close();
  const Ref<LoadSceneManager> handOver = LoadSceneManager::current;
  const int destination = handOver ? handOver->indexLoad : LoadSceneManager::kTitle;
  switch (destination) {
    case LoadSceneManager::kHome:
    case LoadSceneManager::kTeammates:
      formTab->Open();
      ConfigManager::instance->SetMapMenu(MenuBackground::kHome);
      formHome->SetTabs(TabId::kHome, TabId::kTitle);
      formHome->Open();
      // The teammates screen opens after home, so home is already there if `OpenFormKi` refuses.
      if (destination == LoadSceneManager::kTeammates) OpenFormKi();
      break;
    case LoadSceneManager::kHeroShop:
      formTab->Open();
      ConfigManager::instance->SetMapMenu(MenuBackground::kHeroes);
      OpenFormShopHeroes();
      break;
    case LoadSceneManager::kStoryMap:
      formTab->Open();
      ConfigManager::instance->SetMapMenu(MenuBackground::kHeroes);
      OpenStoryMode();
      // Set after the map is opened, so that these ids stand whatever `OpenStoryMode` left in
      // them: the map on top, home behind it.
      formTab->idTab = TabId::kStoryMap;
      formTab->tab_Prev = TabId::kHome;
      break;
    case LoadSceneManager::kTitle: formMenu->Open(); break;
    default: break;
  }
  // Done for each destination, even one the switch does not know.
  SettleGiftWeek();
}

int UIManager::SettleGiftWeek() {
  const Ref<RewardSystem> gifts = formGiftDay->Get<RewardSystem>();
  gifts->SettleWeek();
  return gifts->countGifted;
}

void UIManager::SetIsSound(bool on) {
  isSound_ = on;
  DataManager::SaveSound(on);
  SoundManager::isSound = DataManager::IsSound();
}

void UIManager::SetIsMusic(bool on) {
  isMusic_ = on;
  DataManager::SaveMusic(on);
  // A fade still running would work against the new one on the same volume.
  musicFade_.Kill();
  // Music that is not playing needs no fade out.
  if (!on && !audioMusic->IsPlaying()) return;
  musicFade_ = TweenField(audioMusic, &AudioSource::volume, on ? kMusicVolume : 0,
                          on ? kMusicFadeInSeconds : kMusicFadeOutSeconds)
                   .Ease(Ease::Linear)
                   .OnComplete(this, [this] {
                     // Tested when the fade ends. Pausing waits until then, so that the music
                     // fades away rather than cuts off.
                     if (!isMusic_) {
                       audioMusic->Pause();
                     } else if (!audioMusic->IsPlaying()) {
                       audioMusic->Play();
                     }
                   });
}

void UIManager::PlayOneOf(const std::vector<AudioClip>& clips) {
  if (!audioMusic || clips.empty() || !isMusic_) return;
  const AudioClip& clip = Random::Pick(clips);
  // When the pick is the clip already set, it is left alone, so that changing screens does not
  // start it again from the beginning.
  if (clip == audioMusic->clip) return;
  audioMusic->clip = clip;
  audioMusic->Play();
}

void UIManager::PlaySoundClick() { SoundManager::PlaySound(audioClick); }

void UIManager::PlaySoundRefused() { SoundOnMenu::Instance()->PlayListSoundUi(SoundOnMenu::kRefuse); }

void UIManager::ClickIfInMenu() {
  if (instance) instance->PlaySoundClick();
}

void UIManager::FadeInLoadingUI() {
  // Drops a hide still due from `SetStatusLoadingUI`, which would otherwise switch off the overlay
  // just raised.
  CancelInvoke(kHideOverlay);
  img_LoadingUI->SetActive(true);
  img_LoadingUI->Get<Animator>()->Play(kFadeIn);
}

void UIManager::FadeOutLoadingUI() {
  if (IsLoadingUIActive()) img_LoadingUI->Get<Animator>()->Play(kFadeOut);
}

void UIManager::SetStatusLoadingUI(float seconds) {
  Invoke(kHideOverlay, seconds, [this] { img_LoadingUI->SetActive(false); });
}

void UIManager::ShieldTopBar(bool raised) { img_HideTabs->Self()->SetActive(raised); }

}  // namespace dusk
