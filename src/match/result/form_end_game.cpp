/*
 * Runs the result screen. Opening it sets up the art, the offers and an interstitial ad, and
 * `ShowReward` then plays the payout's animations in turn. The ways out pass through
 * `BeginLeaving`, which lets one of them through and blocks touches. Leaving for the menu stores a
 * destination, opens the loading cover and closes this form, which destroys the profile; a replay
 * keeps the profile and opens `formLoading`.
 */
#include "match/result/form_end_game.h"

#include <algorithm>
#include <exception>

#include "core/scene/load_scene_manager.h"
#include "core/settings/data_manager.h"
#include "core/time/count_down_times.h"
#include "engine/anim/animator.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/buttons/button_manager.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/hero_art.h"
#include "match/result/form_loading_game.h"
#include "match/result/popup_watch_ads.h"
#include "match/tutorial/form_tut.h"
#include "profile/config_manager.h"
#include "profile/variable_system.h"
#include "rewards/missions/achievement_data.h"
#include "rewards/missions/dailyreward_data.h"
#include "rewards/missions/form_daily_reward.h"
#include "screens/form_loading.h"
#include "services/ks_interface.h"
#include "shop/hero_packs/form_buy_sales.h"
#include "shop/purchase.h"

namespace dusk {
namespace {

constexpr int kTarok = static_cast<int>(Hero::Tarok);

void PlayOn(Ref<Object> object, std::string_view state) { object->Get<Animator>()->Play(state); }

// The scene outlives the profile by a second, in which nothing that needs the profile may run.
void PutFightAway(const GameManager& manager) {
  const GameView& view = *manager.gameView;
  for (const auto object : {view.obj_LstPlayer, view.obj_LstEnemy, manager.buttonManager->Self()}) {
    object->SetActive(false);
  }
}

}  // namespace

void FormEndGame::Awake() {
  FormBase::Awake();
  countDown = Self()->Get<CountDownTimes>();
}

void FormEndGame::Start() {
  if (!achieData) achieData = AchievementData::instance;
}

void FormEndGame::Open() {
  FormBase::Open();
  StartRoutine(AskForInterstitial());
  SetX2IAP();
  if (CapsuleLesson::seenTeammates == 1) btnTeammate->SetActive(true);
  // An exception here is logged and swallowed, so that the sale and the art below still come up.
  try {
    KS_Interface::Current->RandomIconMoregame(imgMoregame);
  } catch (const std::exception&) {
    KS_Interface::Current->LogEventCustom("Crash_Random_More_Game");
  }
  if (ConfigManager::instance->IndexHero == kTarok &&
      Prefs::GetInt(FormBuySales::NextLevelKey()) == FormBuySales::kRunning)
    ShowSale();
  ShowArt();
}

void FormEndGame::Close() {
  // The first call sets `isClose`, and a later one returns here; otherwise it would reach for a
  // profile that the first has already destroyed.
  if (std::exchange(isClose, true)) return;
  PutFightAway(*GameManager::instance);
  Destroy(ConfigManager::instance->Self());
  KS_Interface::Current->StopRandomMoreGame(imgMoregame);
  FormBase::Close();
}

Routine FormEndGame::AskForInterstitial() {
  // The frame's wait lets `Open` finish before an ad can cover the screen.
  co_await NextFrame();
  if (!VariableSystem::IsRemoveAdsForever) KS_Interface::Current->ShowInterstitialAd();
}

void FormEndGame::ShowArt() {
  // The outcome doubles as an index into the picture lists: a loss reads element 0, a win element
  // 1. When `HeroArt` has no picture to give, `img_Hero` keeps the one it has.
  const int outcome = GameManager::instance->isWin ? 1 : 0;
  img_Title->sprite = sprTitles.at(outcome);
  const HeroArtLists art{&sprHero, &sprMorrin, &arrSprOltar, &arrSprBrask};
  if (const Sprite picture = HeroArt(art, ConfigManager::instance->IndexHero, outcome)) img_Hero->sprite = picture;
  img_Hero->SetNativeSize();
}

void FormEndGame::ShowReward() { StartRoutine(Reveal()); }

// The waits add up: the title moves at 0.1 seconds, the coin picture at 0.3, the total at 0.5, the
// first-win line at 0.8, and the rewards from 1.0 on, a tenth of a second apart.
Routine FormEndGame::Reveal() {
  const Ref<GameManager> manager = GameManager::instance;
  co_await Seconds(0.1f);
  PlayOn(txt_Title_TotalCoin->Self(), kTextState);
  co_await Seconds(0.2f);
  PlayOn(img_Gold->Self(), kImageState);
  co_await Seconds(0.2f);
  PlayOn(txt_GoldTotal->Self(), kTextState);
  co_await Seconds(0.3f);
  if (txt_Title_First->Self()->IsActiveInHierarchy()) {
    PlayOn(txt_Title_First->Self(), kBonusTextState);
    PlayOn(manager->lstBonus.at(1), kBonusTextState);
  }
  co_await Seconds(0.2f);
  for (const Ref<Animator> reward : lst_AnimReward) {
    reward->Play(kImageState);
    co_await Seconds(0.1f);
  }
  // The offer comes after the reveal, and only for a win. Its share is taken from `goldAll`, which
  // leaves out the first-win bonus.
  if (manager->isWin && popupWatchAdsWin) popupWatchAdsWin->Open(manager->goldAll);
}

void FormEndGame::SetX2IAP() { objButtonX2IAP->SetActive(ConfigManager::instance->IapDouble <= 0); }

void FormEndGame::_BuyX2IAPClick() {
  GameManager::instance->PlayClick();  // The purchase clicks only in the menu.
  BeginPurchase(item::kDoubleCoins);
}

// Nothing is paid here. The bonus follows when `GameManager::WatchAdsWinSuccessful` calls the
// method below.
void FormEndGame::WatchVideo() { KS_Interface::Current->ShowVideoAd(reward::kWinBonus); }

// The amount passed in is ignored: the popup pays what it rolled when it opened. Without a popup
// the answer is false.
bool FormEndGame::WatchAdsWinSuccessful(int /*coin*/) {
  return popupWatchAdsWin && popupWatchAdsWin->WatchAdsSuccessful();
}

void FormEndGame::OnclickMoregame() { KS_Interface::Current->clickMoreGame(); }

void FormEndGame::ShowSale() {
  GameManager::instance->btn_SaleHeroes->Self()->SetActive(true);
  SetCountDown();
}

void FormEndGame::SetCountDown() {
  if (countDown) countDown->Init(true);
}

void FormEndGame::ResetAllCountDownTime() {
  if (countDown) countDown->ResetAllTime();
}

void FormEndGame::_DoneCownDownTime() { GameManager::instance->formBuyHeroes->_DoneCountDownTime(); }

void FormEndGame::OnClickBuyHereosSale() { GameManager::instance->formBuyHeroes->Init(); }

void FormEndGame::OpenDailyTask() {
  GameManager::instance->PlayClick();
  GameManager::instance->formDaily->Open();
}

void FormEndGame::CloseDaily() {
  // At any alpha other than exactly 1 this does nothing.
  if (GameManager::instance->formDaily->cgForm->alpha == 1) GameManager::instance->formDaily->Close();
}

void FormEndGame::CheckDaily() {
  GameManager::instance->formDaily->RenderItemAll(DailyrewardData::instance->lst());
  // The mark is only ever switched on here; a list with nothing pending leaves it as it was.
  if (std::ranges::any_of(DailyrewardData::instance->lst(), &DailyReward::IsPending)) {
    img_Notify->Self()->SetActive(true);
  }
}

void FormEndGame::BackHome() { LeaveFor(LoadSceneManager::kHome); }
void FormEndGame::BackMap() { LeaveFor(LoadSceneManager::kStoryMap); }
void FormEndGame::BackShop() { LeaveFor(LoadSceneManager::kHeroShop); }
void FormEndGame::BackTeammate() { LeaveFor(LoadSceneManager::kTeammates); }

void FormEndGame::LeaveFor(int destination) {
  if (!BeginLeaving()) return;
  // With `isLoadingScene` set, the cover waits a second before it loads the menu, so `indexLoad`
  // is in place by then although it is written after opening. `Close` comes last because it
  // destroys the profile.
  GameManager::instance->formLoadingGame->Open();
  LoadSceneManager::current->indexLoad = destination;
  if (achieData) Destroy(achieData->Self());
  Close();
}

void FormEndGame::OnClickReplay() {
  if (!BeginLeaving()) return;
  // Cleared before opening, or the cover would load the menu in the middle of a replay.
  GameManager::instance->formLoadingGame->isLoadingScene = false;
  GameManager::instance->formLoadingGame->Open();
  formLoading->Open();
  ConfigManager& profile = *ConfigManager::instance;
  // The profile lives on into the next match, so these flags are cleared by hand. A leftover
  // `isDoubleRewarded` would double the next settlement too.
  profile.isUsingBooster1 = profile.isUsingBooster2 = profile.isDoubleRewarded = false;
}

// Two fingers can press two exits in one frame; the first one counts.
bool FormEndGame::BeginLeaving() {
  if (std::exchange(isLeaving_, true)) return false;
  GameManager::instance->PlayClick();
  CloseIfOpen(GameManager::instance->formTuts);
  BlockTouches(true);
  return true;
}

}  // namespace dusk
