// The screen controller of the menu scene. It holds every screen, plays the music and the click, drives the loading
// overlay, decides which screen the scene starts on, and keeps the gates of the story maps (ui_manager_*.cpp).
// Code that both scenes share tells them apart by whether `instance` exists.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"
#include "profile/text/key.h"

namespace dusk {

template <class T>
class Stored;
class AudioSource;
class FormBase;
class FormBuySales;
class FormCapsules;
class FormCheat;
class FormCoins;
class FormFreeCoins;
class FormGiftReward;
class FormGuide;
class FormGuideBooster;
class FormHome;
class FormKi;
class FormLeaderBoard;
class FormLoading;
class FormLoadingGame;
class FormLuckyWheel;
class FormMenu;
class FormPackIAP;
class FormShopHeroes;
class FormStoryPlay;
class FormTab;
class FormTut;
class FormVIP;
class Image;
class MiniGame_Controller;
class PopupGiftPack;
class PopupInfor;
class TimeDaily;
class UIBuyHeroInShopHero;
class UIMission;
class UINotify;
class UIPackHero;
class UIPackOnMenu;
class UIWatchVideoGetGift;

class UIManager : public Component {
 public:
  static inline Ref<UIManager> instance;

  // The states of the loading overlay's animator. The second ends by deactivating the overlay.
  static constexpr char kFadeIn[] = "fade_in";
  static constexpr char kFadeOut[] = "fade_out";
  // Some hero's furthest level must be above these.
  static constexpr int kTeammateGateLevel = 3;
  static constexpr int kCapsuleGateLevel = 4;

  void Awake() override { instance = this; }
  void OnEnable() override;
  void Start() override;
  // Opens the screen that the scene starts on.
  void OpenGame();

  bool IsSound() const { return isSound_; }
  void SetIsSound(bool on);
  bool IsMusic() const { return isMusic_; }
  void SetIsMusic(bool on);
  virtual void SetMenuMusic() { PlayOneOf(musicClip); }
  virtual void SetStoryMusic() { PlayOneOf(musicStory); }
  void PlaySoundClick();
  void PlaySoundRefused();
  // The click, for screens of both scenes: silent in a match.
  static void ClickIfInMenu();

  // Whoever starts a slow change of screen raises the overlay; the screen that completes it fades it out.
  void FadeInLoadingUI();
  void FadeOutLoadingUI();
  bool IsLoadingUIActive() const { return img_LoadingUI->IsActive(); }
  // Deactivates the overlay after that long, unless it is raised anew before.
  void SetStatusLoadingUI(float seconds);
  // Raises or lowers `img_HideTabs`.
  void ShieldTopBar(bool raised);

  // The screen that a tab id stands for, if any.
  Ref<FormBase> ScreenOf(int tabId) const;
  void OpenScreen(int tabId, int backTo);
  // Closes those that are open.
  void CloseScreens(std::initializer_list<int> tabIds);
  // Answers whether the level popup was open.
  bool CloseBriefing();
  void OpenTutorial();
  // When the stored lesson stands at `from`, moves it on and shows that step.
  void AdvanceLesson(Stored<int>& step, int from, int to);
  // On a new day, makes the login gift due and starts a finished week over. Answers the gifts claimed this week.
  int SettleGiftWeek();

  static bool HasAnyHeroPassed(int level);
  static bool IsHeroOwned(int hero);

  void OpenFormShopHeroes();
  void OpenShopInFormCoins();
  void CloseFormShopHeroeS();
  void OpenShopCoins();
  void BackMain();
  void OpenFreeCoins();
  void OpenLuckyWheel();
  void OpenVipPanel();
  void CloseVipPanel();
  virtual void _DailyMissionClick();
  virtual void _WatchVideoAdsClick();
  void OnClickOpenDailyDay();
  void OpenPack(int id);
  void OpenSettingGame();
  void OpenLeaderBoard();
  void OpenLoadingScene();
  void ShowDialogCoin();
  void OpenFormKi();
  void OpenCapsule();

  // The story map of a hero, if the player may enter it; they answer whether it opened.
  bool OpenStorySingle(int id);
  bool OpenStoryTarok();
  bool OpenStoryMorrin();
  bool OpenStoryOltar();
  bool OpenStoryBrask();
  bool OpenStorySefir();
  // Reopens the story map of the selected hero, or Tarok's when that hero is not owned.
  void OpenStoryMode();

  Ref<FormMenu> formMenu;
  Ref<FormHome> formHome;
  Ref<FormTab> formTab;
  Ref<FormShopHeroes> formShop;
  Ref<FormCoins> formcoins;
  Ref<FormFreeCoins> formFreeCoins;
  Ref<FormLuckyWheel> formluckyWheel;
  Ref<FormStoryPlay> formStoryPlay;
  Ref<FormVIP> formVip;
  Ref<FormLoading> formLoading;
  Ref<FormLoadingGame> formLoadingGame;
  Ref<FormLeaderBoard> formLeaderBoard;
  Ref<FormTut> formTut;
  Ref<FormKi> formKi;
  Ref<FormCapsules> formCapsules;
  Ref<FormPackIAP> formPackIAP;
  Ref<FormGuide> formGuide;
  Ref<FormGuideBooster> formGuideBooster;
  Ref<FormGiftReward> formGiftReward;
  Ref<FormBuySales> formBuySales;
  Ref<UIPackHero> uiPackHero;
  Ref<UIPackOnMenu> uiPackOnMenu;
  Ref<PopupGiftPack> popupGiftPack;
  Ref<FormCheat> formCheat;
  Ref<Object> formGiftDay;  // Carries the `RewardSystem`.
  Ref<dusk::UIMission> UIMission;
  Ref<UIWatchVideoGetGift> UIWatchVideo;
  Ref<UIBuyHeroInShopHero> uiBuyHeroInShop;
  Ref<UINotify> uiNotify;
  Ref<PopupInfor> popupInfor;  // The scene's one message popup.
  Ref<TimeDaily> timeDailyGift;
  Ref<MiniGame_Controller> miniController;

  Ref<Object> obj_panelIAP;  // Shown while a purchase runs.
  Ref<Image> img_HideTabs;   // Lies over the top bar while a screen settles.
  Ref<Object> img_LoadingUI;
  Ref<AudioSource> audioClick, audioMusic;
  std::vector<AudioClip> musicClip, musicStory;

  int indexCheat = 0;     // Taps of the hidden developer gesture so far.
  float timeLoading = 1;  // Seconds from the scene's start to `OpenGame`.

 private:
  void PlayOneOf(const std::vector<AudioClip>& clips);
  bool EnterStory(int hero);
  bool OpenStoryForSale(int hero);
  void ShowNotUnlocked(int hero);
  void Refuse(Key reason);

  bool isSound_ = true;
  bool isMusic_ = true;
  Tween musicFade_;
};

}  // namespace dusk
