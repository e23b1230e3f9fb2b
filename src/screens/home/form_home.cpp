/*
 * Rebuilds the home screen on each opening and handles its presses. Open refreshes badges and
 * locks, raises the hero pack flags, then settles which interruption comes first: a due lesson, or
 * else the daily gift. The gift may arrive later through a named timer, which Close cancels.
 * Touches and the top bar, if shielded on the way in, are released shortly after.
 */
#include "screens/home/form_home.h"

#include "core/scene/load_scene_manager.h"
#include "core/settings/data_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/tutorial/form_tut.h"
#include "match/tutorial/lessons.h"
#include "profile/config_manager.h"
#include "profile/hero_pack_grant.h"
#include "profile/text/tr.h"
#include "profile/ui_constant.h"
#include "profile/variable_system.h"
#include "rewards/missions/ui_mission.h"
#include "rewards/vip/form_vip.h"
#include "screens/form_tab.h"
#include "screens/settings/ui_setting.h"
#include "screens/story/form_story_play.h"
#include "screens/story/ui_story.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"
#include "shop/hero_packs/ui_pack_hero.h"
#include "shop/packs/ui_pack.h"

namespace dusk {
namespace {

constexpr float kShieldSeconds = 0.5f;
constexpr float kOverlayLimitSeconds = 2;
constexpr float kGiftPauseSeconds = 1;
// The name under which the delayed gift is scheduled, so that Close and a repeated check can
// cancel it.
constexpr std::string_view kShowGift = "ShowGift";

// Raises flags and never lowers them. The limits differ: at transformation level 1 Morrin's pack
// is still offered, provided her offer was made, while Oltar's and Brask's stop once the level is
// above 0.
void StartHeroPacks() {
  const auto unlockOf = [](Hero hero) { return DataManager::GetUnlockTransform(static_cast<int>(hero)); };
  const bool isMorrinOffered = Prefs::GetInt(MorrinOffer::kKey) == MorrinOffer::kMade;
  if (isMorrinOffered && unlockOf(Hero::Morrin) <= 1) VariableSystem::MorrinPackActive = true;
  if (unlockOf(Hero::Oltar) <= 0) VariableSystem::OltarPackActive = true;
  if (unlockOf(Hero::Brask) <= 0) VariableSystem::BraskPackActive = true;
}

// Whether the next step of a lesson is a press on the home screen.
bool IsLessonDue() {
  if (MorrinLesson::step == MorrinLesson::kOpenStory &&
      DataManager::GetLevelCharacter(static_cast<int>(Hero::Morrin)) <= 1) {
    return true;
  }
  const ConfigManager& profile = *ConfigManager::instance;
  // The first two steps count as due only until the matching screen has been seen. The story step
  // also needs Tarok selected and progress exactly at the lesson's level, so a player who is
  // further on isn't held up.
  switch (CapsuleLesson::step) {
    case CapsuleLesson::kOpenCapsules: return CapsuleLesson::seenCapsules != 1;
    case CapsuleLesson::kOpenTeammates: return CapsuleLesson::seenTeammates != 1;
    case CapsuleLesson::kOpenStory:
      return profile.IndexHero == static_cast<int>(Hero::Tarok) && profile.LevelMax == CapsuleLesson::kLevel;
    default: return false;
  }
}

// The panel pays what is due when it is enabled.
void ShowDailyGift() { UIManager::instance->formGiftDay->SetActive(true); }

}  // namespace

void FormHome::Open() {
  UIManager& ui = *UIManager::instance;
  ui.formTab->SetActiveButtonSetting(true);
  ui.SetMenuMusic();
  notifyDailyMission->SetActive(ui.UIMission->HasAnythingToClaim());
  // Each lock shows while its own gate would refuse a press.
  objLockCapsule->SetActive(!UIManager::HasAnyHeroPassed(UIManager::kCapsuleGateLevel));
  objLockTeammate->SetActive(!UIManager::HasAnyHeroPassed(UIManager::kTeammateGateLevel));
  CheckShowPack();
  ShowVipBadge();
  FormBase::Open();

  StartHeroPacks();
  if (UIPackOnMenu) UIPackOnMenu->Init();
  popup_NotUnlock->SetActive(false);
  // The lesson goes before the gift because CheckDailyGiftDay gives way to an open tutorial.
  if (IsLessonDue()) ui.OpenTutorial();
  CheckDailyGiftDay();
  ShowSaleBadge();
  if (UIMiddleStory) UIMiddleStory->Init();

  // An active shield means that the way here blocked the top bar. It is lifted after half a
  // second, by which time home may have closed again: its own touches are restored only if it is
  // still open, the bar's in either case.
  if (ui.img_HideTabs->Self()->IsActive()) {
    After(kShieldSeconds, [this] {
      if (isOpened) BlockTouches(false);
      UIManager::instance->formTab->BlockTouches(false);
      UIManager::instance->ShieldTopBar(false);
    });
  }
  ui.FadeOutLoadingUI();
  ui.SetStatusLoadingUI(kOverlayLimitSeconds);
}

void FormHome::Close() {
  UIManager::instance->indexCheat = 0;
  UIManager::instance->formTab->SetActiveButtonSetting(false);
  // A gift still waiting would otherwise pop up over the next screen. Its callback is also what
  // hides obj_FakeLoading, so once cancelled that has to be done by hand.
  CancelInvoke(kShowGift);
  obj_FakeLoading->SetActive(false);
  FormBase::Close();
}

// A failure to load the VIP data costs only the badge, which keeps its last state; the exception
// must not escape, or Open would stop halfway.
void FormHome::ShowVipBadge() {
  try {
    FormVIP& vip = *UIManager::instance->formVip;
    vip.LoadData(false);
    notifi_Vip->SetActive(vip.HasPageToClaim());
  } catch (const std::exception&) {
    Log::Warning("failed load data vip");
  }
}

void FormHome::ShowSaleBadge() {
  const Ref<KS_Interface> services = KS_Interface::Current;
  // Only the value 1 turns the sale on. A propo_sale of 30 then reads "30%".
  if (!services || services->saleEnable != 1) return;
  img_SaleShop->Self()->SetActive(true);
  txt_Sale->text = fmt::format("{}%", services->propo_sale);
}

void FormHome::CheckShowPack() {
  if (UIPack) UIPack->Init();
}

void FormHome::CheckDailyGiftDay() {
  UIManager& ui = *UIManager::instance;
  if (IsOpen(ui.formTut)) return;
  const Ref<LoadSceneManager> handOver = LoadSceneManager::current;
  // Coming back from a battle towards the teammates, the player isn't interrupted. The mark is
  // reset as it is read, so just this one check is skipped and the next opening can offer the
  // gift.
  if (handOver && handOver->indexLoad == LoadSceneManager::kTeammates) {
    handOver->indexLoad = LoadSceneManager::kHome;
    return;
  }
  // Settled before gifted_Day is read, so that the test below sees the state of the current week.
  const bool startsAWeek = ui.SettleGiftWeek() == 0;
  if (Prefs::GetInt(UIConstant::GlobalData::gifted_Day) != 0) return;
  if (startsAWeek) {
    // A player who starts a week with LevelMax still at 0 gets no gift panel yet.
    if (ConfigManager::instance->LevelMax <= 0) return;
    ShowDailyGift();
  }
  obj_FakeLoading->SetActive(true);
  // Drops a gift already scheduled, so that opening home twice within the second doesn't queue
  // two.
  CancelInvoke(kShowGift);
  Invoke(kShowGift, kGiftPauseSeconds, [this] {
    obj_FakeLoading->SetActive(false);
    ShowDailyGift();
  });
}

void FormHome::QuickPlay() {
  UIManager& ui = *UIManager::instance;
  // The order matters: a running transition refuses the press, and the level is loaded only if the
  // hero's story really opened.
  if (ui.IsLoadingUIActive() || !ui.OpenStorySingle(ConfigManager::instance->IndexHero)) return;
  ui.formStoryPlay->LoadDataBossLevel(ConfigManager::instance->LevelMax);
}

void FormHome::OnSetting() {
  UIManager::instance->PlaySoundClick();
  if (UISetting) UISetting->Open();
}

void FormHome::SetNotUnlockHero(bool shown, int /*hero*/) {
  popup_NotUnlock->SetActive(shown);
  // Hiding the notice ends here, without the refusal sound or a new text.
  if (!shown) return;
  UIManager::instance->PlaySoundRefused();
  txtNotUnlock->text = UIConstant::GlobalData::GetStringRefused(Key::BeatHimAtLevel7InPalloStoryModeToUnlock);
}

bool FormHome::CheckObjectUnlockHeroActive() const { return popup_NotUnlock->IsActive(); }

// A developer's aid: two keys zoom the camera in and back out.
void FormHome::Update() {
  // Outside developer builds the keys do nothing, as the configuration flag ends the update at
  // once.
  if (!Engine::Configuration().developerTools) return;
  if (Input::Get().GetKeyDown(KeyCode::A)) {
    currentActiveCam->orthographicSize = canvas->ScaleFactor();
    TweenField(currentActiveCam, &Camera::orthographicSize, 4, 2);
  }
  if (Input::Get().GetKeyDown(KeyCode::D)) {
    TweenField(currentActiveCam, &Camera::orthographicSize, kViewHalfHeightUnits, 1);
  }
}

}  // namespace dusk
