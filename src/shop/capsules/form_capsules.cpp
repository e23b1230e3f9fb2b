/*
 * Sells capsule openings and keeps the offer labels in step with the free periods and the capsules
 * owned. A press passes an id check and a payment to reach BeginOpening, which settles the
 * rewards, covers the offers and, after a short pause, starts the capsule's show. EndOpening lifts
 * the lock and the cover again. In between, isPlaying refuses further presses, and
 * idCapsuleCurrent tells both the settling and the show which offer and size apply.
 */
#include "shop/capsules/form_capsules.h"

#include "core/time/time_text.h"
#include "core/util/format.h"
#include "engine/data/text_case.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "match/tutorial/form_tut.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "screens/form_tab.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"
#include "shop/capsules/capsule.h"
#include "shop/capsules/popup_gift_capsule.h"
#include "shop/purchase.h"

namespace dusk {
namespace {

using Offer = FormCapsules::Offer;

constexpr float kPauseBeforeSingleSeconds = 0.4f;
constexpr float kPauseBeforeBatchSeconds = 0.2f;

bool IsNormal(const Offer& offer) { return offer.type == BoxType::Normal; }
// A period past its end still counts as running until Load or Expire clears it, so an offer turns
// free only through those two.
bool IsFree(const Offer& offer) { return !offer.freePeriod.IsRunning(); }

Stored<int>& Owned(const Offer& offer) {
  return IsNormal(offer) ? ConfigManager::instance->CapsuleNormal : ConfigManager::instance->CapsuleRare;
}

// Takes the price, or tells the player what is missing.
bool Pay(const Offer& offer, int price) {
  if (!PayOrGuide(IsNormal(offer) ? PaymentType::Gold : PaymentType::Gem, price)) return false;
  ConfigManager::instance->SpendLogManager(IsNormal(offer), price, "Capsule", 0);
  return true;
}

// A free opening is shown as one capsule in hand, whatever the player owns. With the period
// running and 3 owned, the labels read Open, 1/3 and Gift, without the price icon; with none owned
// they read Buy, 0/0 and the single price.
void ShowSingle(const Offer& offer) {
  const bool isFree = IsFree(offer);
  const int count = isFree ? 1 : Owned(offer).Get();
  Prefs::SetInt(offer.freeCountKey, isFree ? 1 : 0);
  offer.txt_Buy->text = ToUpper(Tr(isFree ? Key::Free : count > 0 ? Key::Open : Key::Buy1x));
  offer.txt_Times->text = count > 0 ? "1/" + std::to_string(count) : "0/0";
  offer.txt_Cost->text = count > 0 ? Tr(Key::Gift) : Utils::ConvertToMoneyString(offer.singlePrice);
  offer.priceIcon->SetActive(count <= 0);
  offer.timerPanel->SetActive(!isFree);
}

void ShowTopBar(bool shown) { UIManager::instance->formTab->Self()->SetActive(shown); }

}  // namespace

void FormCapsules::OnEnable() {
  // The stored ends come first, since the labels depend on whether a period is running.
  InitTimer();
  CheckFreeOpen();
}

void FormCapsules::InitTimer() {
  for (Offer* offer : {&normal, &rare}) offer->freePeriod.Load();
}

void FormCapsules::SetTimeReset(Offer& offer) {
  const KS_Interface& remote = *KS_Interface::Current;
  offer.freePeriod.Start(IsNormal(offer) ? remote.checkTime_ResetCapsule1 : remote.checkTime_ResetCapsule2);
}

void FormCapsules::Update() {
  for (Offer* offer : {&normal, &rare}) {
    // Expire answers true once per period, so the labels are rebuilt in that frame and not in each
    // one.
    if (offer->freePeriod.Expire()) CheckFreeOpen();
    if (!IsFree(*offer)) offer->txt_Time->text = ClockText(offer->freePeriod.SecondsLeft());
  }
}

void FormCapsules::OpenCapsule(int id) {
  // OfferOf takes any id but the two rare ones for the normal offer, so a foreign id has to be
  // turned away before payment.
  if (isPlaying || (id != kNormalSingle && id != kRareSingle)) return;
  UIManager::ClickIfInMenu();
  if (PaySingle(OfferOf(id))) BeginOpening(id);
}

void FormCapsules::OpenX10Capsule(int id) {
  if (isPlaying || (id != kNormalBatch && id != kRareBatch)) return;
  UIManager::ClickIfInMenu();
  if (Pay(OfferOf(id), OfferOf(id).batchPrice)) BeginOpening(id);
}

void FormCapsules::SelectCapsules(int id) {
  if (isPlaying) return;
  idCapsuleCurrent = id;
  if (id == 0 || id == kNormalSingle) normal.timerPanel->SetActive(id == 0 && !IsFree(normal));
}

void FormCapsules::CheckFreeOpen() {
  for (const int id : {kNormalSingle, kRareSingle, kNormalBatch, kRareBatch}) CheckCapsule(id);
}

void FormCapsules::CheckCapsule(int id) {
  const Offer& offer = OfferOf(id);
  if (id == kNormalSingle || id == kRareSingle) ShowSingle(offer);
  if (id == kNormalBatch || id == kRareBatch) offer.txt_CostTen->text = Utils::ConvertToMoneyString(offer.batchPrice);
}

bool FormCapsules::PaySingle(Offer& offer) {
  if (IsFree(offer)) {
    SetTimeReset(offer);
    if (IsNormal(offer) && CapsuleLesson::step == CapsuleLesson::kOpenFreeCapsule) {
      // The step moves on before BeginOpening, because Settle looks for it to turn this draw into
      // a teammate.
      CapsuleLesson::step = CapsuleLesson::kCapsuleOpening;
      UIManager::instance->formTut->Close();
    }
    return true;
  }
  if (Owned(offer) <= 0) return Pay(offer, offer.singlePrice);
  Owned(offer) -= 1;
  return true;
}

void FormCapsules::BeginOpening(int id) {
  // Set before Settle, which reads the offer and the batch size from it.
  idCapsuleCurrent = id;
  isPlaying = true;
  Settle(*OfferOf(id).capsule);
  CheckFreeOpen();
  ShowTopBar(false);
  stage->SetActive(true);
  StartRoutine(OpenAfterPause());
}

Routine FormCapsules::OpenAfterPause() {
  co_await Seconds(IsBatch() ? kPauseBeforeBatchSeconds : kPauseBeforeSingleSeconds);
  OfferOf(idCapsuleCurrent).capsule->Open();
}

void FormCapsules::EndOpening() {
  isPlaying = false;
  if (IsBatch()) popupGiftCapsule->Open();
  ShowTopBar(true);
  OfferOf(idCapsuleCurrent).capsule->Self()->SetActive(false);
  stage->SetActive(false);
}

}  // namespace dusk
