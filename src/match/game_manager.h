// The controller of one match. It has the fight built and started, runs the clock, slow motion and ki regeneration,
// revives the hero and ends the match. Every screen of the battle scene is reached through its fields.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene/notifications.h"
#include "engine/scene/template.h"
#include "match/battle_names.h"

namespace dusk {

class BrokenGlassFilter;
class Button;
class ButtonManager;
class ConfigManager;
class FormBean;
class FormBuySales;
class FormCoins;
class FormDailyReward;
class FormDownload;
class FormEndGame;
class FormGiftReward;
class FormGuide;
class FormInfor;
class FormLoadingGame;
class FormPackIAP;
class FormPackMorrin;
class FormRate;
class FormSaveMe;
class FormTab;
class FormTitle;
class FormTut;
class FormUnlockMorrin;
class GameView;
class GuideTutorialInGame;
class PopupGiftPack;
class PopupInfor;
class RandomByWeight;
class SoundEffectEnemy;
class SoundUI;
class Text;
class VoiceEnemy;

class GameManager : public NotificationReceiver {
 public:
  static inline Ref<GameManager> instance;

  // Who is walking in.
  enum TypesChar : int { kHero, kEnemy };

  // Whether the player has finished or skipped the first-match guide.
  static bool IsGuideDone();
  // Whether that guide is running in this match.
  bool IsGuiding() const;
  // While the guide talks or waits for the transformation, the enemies hold and cannot be hurt.
  bool IsFightHeld() const { return isNewTutorial || isTut_Transform; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnNotification(std::string_view name) override;

  // Opens the start banner, which releases the fight.
  void StartGame();
  bool IsFighting() const { return isStartGaming && !isEndGame; }

  void PlayClick();
  void UpdateGold();
  void UpdateGem();
  void AddCoin(int coins);
  int CountBeans() const { return countBeans_; }
  void SetCountBeans(int count);

  // Redraws the ki bar; the second one first refills both health and ki.
  void UpdateMana();
  void UpdateManaRegen();
  void SetNotEnoughMana();
  void SetNameChar(int level);

  // Holds the time scale for `duration` real seconds.
  void PlaySlowMotionEffect(float timeScale, float duration);
  void BrokenGlass();
  void InstanceCoins(const Template& obj, Vec3 point, float t, float timeDestroy);
  // Walks a fighter in from its side of the screen. It runs on the component that starts it.
  Routine MoveObjectTodir(Ref<Object> obj, Vec3 dir, int timeDelay, int typesChar);
  void RebornHero();
  // Moves the wave's pooled health to a boundary between `countPercent_HealthEN` equal shares.
  void SetPercentBoss();

  // The end of the match (result/). `SetEndgame` may first offer a revive; `EndGame` does not.
  void SetEndgame();
  void EndGame();
  void SetInforEndGame();
  void CheckSaleTransforms();
  void AddDoubleCoins();
  // Double coins have just been bought: once the match is settled, it pays its coins once more.
  void DoubleCoinsBought();
  // The win's bonus video has been watched: answers whether it paid now.
  bool WatchAdsWinSuccessful();
  Routine IEIncCoins(int coins, int start, Ref<Text> txt, float time);

  // Screens.
  Ref<ButtonManager> buttonManager, btnManager;
  Ref<FormTitle> formTitle;
  Ref<FormInfor> formInfor;
  Ref<FormSaveMe> formSaveMe;
  Ref<FormEndGame> formEndGame;
  Ref<FormBean> formBean;
  Ref<FormUnlockMorrin> formUnlockMorrin;
  Ref<FormDownload> formDownload;
  Ref<FormRate> formRate;
  Ref<FormCoins> formShops;
  Ref<FormTab> formTabs;
  Ref<FormDailyReward> formDaily;
  Ref<FormPackMorrin> formPackMorrin;
  Ref<FormTut> formTuts;
  Ref<PopupInfor> popupInfor;
  Ref<Object> loadingIAP;
  Ref<FormLoadingGame> formLoadingGame;
  Ref<FormBuySales> formBuyHeroes;
  Ref<FormPackIAP> formPackIAP;
  Ref<PopupGiftPack> popupGiftPack;
  Ref<FormGiftReward> formGiftReward;
  Ref<FormGuide> formGuide;
  Ref<GuideTutorialInGame> guide_TutNew;

  // The rest of the scene.
  Ref<GameView> gameView;
  Ref<ConfigManager> configManager;
  Ref<SoundUI> soundUI;
  Ref<SoundEffectEnemy> soundEffectEnemy;
  Ref<VoiceEnemy> voiceEnemy;
  Ref<BrokenGlassFilter> camera_Broken;
  Ref<RandomByWeight> rdScript;
  Ref<Text> txt_Gold, txtGems, txt_Beans;
  Ref<Button> btn_SaleHeroes;
  std::vector<Ref<Object>> lstBonus, lstReward;

  // Where the fighters appear, and the hero's home place.
  Vec3 posStartPlayer{-10, 0, 0};
  Vec3 PosStartEnemy{11.5f, 0, 0};
  Vec3 posCurrentPlayer{0, 0, 0};

  bool isStartGaming = false;
  bool isEndGame = false;
  bool isWin = false;
  bool isTesting = false;  // Nobody loses health or pays ki. Only developer mode can switch it on.

  // The first-match guide: whether it runs, and which of its tasks have been reported.
  bool isNewTutorial = false;
  bool nextTutorial = false;
  bool isDoneTut_MeleeAtk = false;
  bool isTut_Transform = false;

  // A video's reward is waiting for the message popup's OK.
  bool isWatchedEarnBean = false;
  bool isCanReborn = false;

  int freebeans = 1;
  int timesUseBeans = 0;  // Paid uses.
  int limitUseBeans = 0;

  float TimeGamePlay = 0;
  float slomoDur = -1;
  double lastTimeManaUpdate = 0;
  float moreRegenMP = 0;  // The teammate's share of the maximum, each second.
  int countPercent_HealthEN = 0;

  int goldEarns = 0, goldLevel = 0, goldAll = 0;

 private:
  void RecoverFromSlowMotion();
  void RegenerateMana();
  // Fills health and ki to the top, and tells the bars in the order given: a revive announces health first.
  void RefillHero(std::string_view firstNotice, std::string_view secondNotice);
  Routine OpenGuideStep(int id);

  Routine OfferRevive();
  Routine ShowBannerAndSettle();
  // The settlement's steps. `furthest` is the hero's furthest level after a win, and 0 after a loss.
  // `enemyCoins` is what the briefing told for the level's enemies.
  void SettleWin(int furthest, int enemyCoins);
  void SettleLoss();
  void DrawLoot();
  void PayFirstWinBonus();
  void CountUpTo(int total, int lastCoins);
  void LogMatchCoins(int coins);
  void PromoteOtherGame();
  void OfferMoneyPacks(int furthest);
  void AskForRating(int furthest);
  void OfferMorrinPack();
  void StartCapsuleLesson(int furthest);
  void CloseOffers();

  static constexpr int kOfferedPackCount = 3;

  int countBeans_ = 0;
  bool isDecided_ = false;  // The banner is on its way: no revive can follow.
  bool isSettled_ = false, isDoubled_ = false;
  int firstWinCoins_ = 0;  // The first-win bonus, when it was paid in coins.
  RoutineHandle countUp_;
};

}  // namespace dusk
