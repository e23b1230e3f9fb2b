// The capsule screen: normal capsules for coins and rare ones for gems, singly or in a batch. A single one is free
// once a period, and next takes a capsule that the player owns. It is shown by activating its object.
//
// An opening is drawn and granted whole in the frame of its payment, so that a game killed during the show has lost
// nothing; the show then reveals the draws one by one.
#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "shop/capsules/capsule_odds.h"
#include "shop/cooldown.h"

namespace dusk {

class Capsule;
class FormGiftTeammate;
class PopupGiftCapsule;
class RandomByWeight;
class Text;

class FormCapsules : public Component {
 public:
  enum OpeningId : int { kNormalSingle = 1, kRareSingle, kNormalBatch, kRareBatch };

  // All that the screen has for one kind of capsule.
  struct Offer {
    BoxType type;
    Cooldown freePeriod;
    std::string_view freeCountKey;
    int singlePrice = 0, batchPrice = 0;
    Ref<Capsule> capsule{};
    Ref<Text> txt_Buy{}, txt_Times{}, txt_Cost{}, txt_CostTen{}, txt_Time{};
    Ref<Object> priceIcon{};   // Beside the cost while that is a price.
    Ref<Object> timerPanel{};  // Holds `txt_Time` while the period runs.
  };

  void OnEnable() override;
  void Update() override;

  void OpenCapsule(int id);
  void OpenX10Capsule(int id);
  void Open1NormalBox() { OpenCapsule(kNormalSingle); }
  void Open1SuperBox() { OpenCapsule(kRareSingle); }
  void Open10NormalBox() { OpenX10Capsule(kNormalBatch); }
  void Open10SuperBox() { OpenX10Capsule(kRareBatch); }
  void SelectCapsules(int id);
  void CheckFreeOpen();
  void CheckCapsule(int id);

  // For the capsule that is being opened.
  bool IsBatch() const { return idCapsuleCurrent >= kNormalBatch; }
  // Grants one draw, and keeps what it shows for the show.
  void OnrewardCallBack(int idReward);
  bool HasRevealsLeft() const { return !reveals_.empty(); }
  // Shows the next draw, as the opening comes to it.
  void RevealNext();
  void EndOpening();

  Offer normal{BoxType::Normal, Cooldown("time_reloadOpenFreeCapsules"), "times_freeOpenCapsule1"};
  Offer rare{BoxType::Rare, Cooldown("time_ReloadOpenCapsule2"), "time_freeOpenCapsule2"};
  int idCapsuleCurrent = 0;
  bool isPlaying = false;  // An opening is under way, and presses are refused.
  // The kinds and amounts of a batch, teammates aside, for its popup.
  std::vector<int> lst_RewardTenCapsules, lst_ValueReward;

  Ref<RandomByWeight> rdScript;
  Ref<FormGiftTeammate> popupGiftTeammate;
  Ref<PopupGiftCapsule> popupGiftCapsule;
  Ref<Object> stage;  // Covers the offers during an opening.

 private:
  Offer& OfferOf(int id) { return id == kRareSingle || id == kRareBatch ? rare : normal; }
  void InitTimer();
  static void SetTimeReset(Offer& offer);
  bool PaySingle(Offer& offer);
  void BeginOpening(int id);
  void Settle(Capsule& capsule);
  Routine OpenAfterPause();

  // What one draw shows: a reward in its popup, a teammate newly recruited in theirs, or nothing more.
  struct Reveal {
    std::optional<RewardItem> gift;
    std::optional<int> teammate;
  };
  Reveal GrantTeammate();

  std::deque<Reveal> reveals_;  // Of the opening under way, in draw order.
};

}  // namespace dusk
