// The capsule screen, with a card for each kind, and the popup that ends a batch.
#include <fmt/core.h>

#include <numeric>

#include "core/random/random_by_weight.h"
#include "scenes/menu/store/menu_store.h"
#include "scenes/shared/rewards/celebration.h"
#include "scenes/shared/rewards/reward_popups.h"
#include "scenes/shared/store/store.h"
#include "screens/ui_manager.h"
#include "shop/capsules/capsule.h"
#include "shop/capsules/form_capsules.h"
#include "shop/capsules/popup_gift_capsule.h"

namespace dusk {
using namespace kit;
namespace {

// Holds what sets the two cards apart. AddOffer passes the same weights to the drop rates on the
// card and to the capsule itself, so a change made here reaches both.
struct Kind {
  int singleId, batchId;
  int singlePrice, batchPrice;
  CapsuleOdds::Weights weights;
  std::array<float, 3> thresholds;
  Key name;
  Icon currency;
  Tone tone;
  Color light;
  const char* skin;
};

// A batch costs ten single capsules and holds eleven. Neither kind pays back its price in its own currency.
constexpr Kind kNormal{.singleId = FormCapsules::kNormalSingle,
                       .batchId = FormCapsules::kNormalBatch,
                       .singlePrice = 1500,
                       .batchPrice = 15000,
                       .weights = {34, 12, 15, 14, 22, 3},
                       .thresholds = {36000, 24000, 8000},
                       .name = Key::NormalCapsule,
                       .currency = Icon::Coin,
                       .tone = Tone::Teal,
                       .light = kTeal,
                       .skin = "default"};
// These weights add up to 100, as the normal ones do, so each reads directly as a percentage: the
// last entry is 10% here against 3% for a normal capsule.
constexpr Kind kRare{.singleId = FormCapsules::kRareSingle,
                     .batchId = FormCapsules::kRareBatch,
                     .singlePrice = 8,
                     .batchPrice = 80,
                     .weights = {30, 14, 14, 14, 18, 10},
                     .thresholds = {180, 120, 30},
                     .name = Key::SuperCapsule,
                     .currency = Icon::Gem,
                     .tone = Tone::Violet,
                     .light = kGold,
                     .skin = "rare"};

// Divides each weight by their sum, so they need not add up to 100 but must not all be zero: a
// weight of 12 shows as 12% in a sum of 100 and as 10% in a sum of 120. Each share is rounded by
// itself. One index picks both the weight and the reward type, so the two arrays must keep the
// same order.
void AddDropRates(Ref<Object> card, const CapsuleOdds::Weights& weights) {
  const auto well = Inset(card, 250, 470).TopRight(170, 325);
  Label(well, Key::DropRate, Style::Small).Tint(kMuted).Top(0, 38);
  const auto lines = Column(well, 6).At(0, -26);
  // std::accumulate works in the type of its start value, so a plain 0 would cut every partial sum
  // down to an int.
  const float sum = std::accumulate(weights.begin(), weights.end(), 0.f);
  for (std::size_t kind = 0; kind < weights.size(); ++kind) {
    const auto line = Group(lines, 190, 58);
    Picture(line, kind == CapsuleReward::kTeammate ? Icon::Teammate : IconOf(CapsuleReward::kTypes[kind]), 56).Left(30);
    Label(line, fmt::format("{:.0f}%", 100 * weights[kind] / sum), Style::Strong)
        .Tint(kind == CapsuleReward::kTeammate ? kGold : kCream)
        .Width(110)
        .AlignRight()
        .Right(0);
  }
}

// Keeps in the offer the widgets whose text is left empty here. The offer's type is read but not
// set, so it must already hold its value.
void AddButtons(Ref<FormCapsules> form, FormCapsules::Offer& offer, const Kind& kind, Ref<Object> card) {
  const auto single = Group(card, 370, 290).Bottom(-198, 180);
  const auto cost = IconLabel(single, kind.currency).Width(220).At(-56, 20);
  offer.txt_Cost = cost;
  offer.priceIcon = cost.Symbol();
  offer.txt_Times = IconLabel(single, offer.type == BoxType::Rare ? Icon::CapsuleRare : Icon::Capsule, {}, Style::Small)
                        .Width(150)
                        .At(110, 20);
  TextButton(single, offer.type == BoxType::Normal ? Tone::Gold : Tone::Teal, {})
      .Size(370, 112)
      .At(0, -76)
      .CaptionInto(offer.txt_Buy)
      .OnClick(BIND(form, FormCapsules, OpenCapsule, kind.singleId));
  offer.timerPanel = Group(single, 370, 80).At(0, 96);
  offer.txt_Time = IconLabel(offer.timerPanel, Icon::Clock, {}, Style::Small).Tint(kTeal).At(0, 14);
  Label(offer.timerPanel, Key::LaterWillGift1MoreTime, Style::Tiny).Tint(kMuted).At(0, -20);

  // Mirrors the single group at 198 from the middle. Each is 370 wide and so ends 13 short of the
  // centre line, which leaves a gap of 26.
  const auto batch = Group(card, 370, 290).Bottom(198, 180);
  Label(batch, Key::Buy10ToGetMore1GiftBonus, Style::Small).Tint(kGold).Size(280, 76).At(0, 94);
  offer.txt_CostTen = IconLabel(batch, kind.currency).At(0, 20);
  SecondaryButton(batch, Upper(Key::Buy10x))
      .Size(370, 112)
      .At(0, -76)
      .OnClick(BIND(form, FormCapsules, OpenX10Capsule, kind.batchId));
}

void AddOffer(Ref<FormCapsules> form, FormCapsules::Offer& offer, const Kind& kind, Ref<Object> row) {
  const auto card = Dialog(row, Upper(kind.name), 860, 880, kind.tone);
  const auto display = Group(card).TopLeft(290, 290);
  Rays(display, 500, kind.light);
  Picture(display, "capsules/altar").Scale(0.8f).At(0, -180);
  Figure(display, "shop/capsule", 0.84f, kind.skin).At(0, 6);
  Sparkles(display, 400);
  AddDropRates(card, kind.weights);
  AddButtons(form, offer, kind, card);

  offer.singlePrice = kind.singlePrice;
  offer.batchPrice = kind.batchPrice;
  // Weights and thresholds go in before Reset, so that it runs with the figures of this kind.
  offer.capsule = BuildOpeningCapsule(form, offer.type);
  offer.capsule->probItemsDefault = kind.weights;
  offer.capsule->costedItems = kind.thresholds;
  offer.capsule->Reset();
}

Ref<PopupGiftCapsule> BuildBatchPopup(Ref<Object> parent, Ref<FormCapsules> form) {
  constexpr float kTileSide = 230;
  constexpr int kColumns = 6;
  const auto root = PrizeStage(parent, "PopupGiftCapsule");
  const auto popup = root.Add<PopupGiftCapsule>();
  popup->formCapsules = form;
  DressReveal(popup, BIND(popup, PopupGiftCapsule, OnClickOk), 2 * kTileSide + 24);
  for (const RewardType type : CapsuleReward::kTypes) popup->lst_SprGift.push_back(SpriteOf(IconOf(type)));

  const std::array rows{Row(root).At(0, kTileSide / 2 + 12), Row(root).At(0, -kTileSide / 2 - 12)};
  // Dividing the slot by six picks the row, so eleven draws put slots 0 to 5 above and 6 to 10
  // below. With two rows, a batch of more than twelve would index past them. The three lists grow
  // together, so one index means the same tile in each.
  for (int slot = 0; slot < kDrawsPerBatch; ++slot) {
    const auto tile = RewardTile(Group(rows[slot / kColumns], kTileSide, kTileSide), Icon::Coin, {}, kTileSide);
    popup->lst_Gifts.push_back(RevealCell(tile.Skin("ui/card_gold")));
    popup->lst_ImgGift.push_back(tile.Symbol());
    popup->lst_txtGifts.push_back(tile);
  }
  return popup;
}

}  // namespace

// The form gets its stage before the offers are added, because BuildOpeningCapsule receives
// nothing but the form and the kind. The popups hang under scene.popups, not under the page, which
// starts hidden.
void AddCapsules(const MenuScene& scene) {
  Object::Create("CapsuleSpendingReset")->Add<CapsuleSpendingReset>();
  const auto root = Page(scene.screens, "FormCapsules").Hidden();
  const auto form = scene.ui->formCapsules = root.Add<FormCapsules>();
  form->rdScript = root.Add<RandomByWeight>();
  Backdrop(root, "Background/bg_1")->raycastTarget = true;
  const auto row = Row(root, 50).At(0, -76);
  form->stage = BuildCapsuleStage(root);
  AddOffer(form, form->normal, kNormal, row);
  AddOffer(form, form->rare, kRare, row);
  form->popupGiftCapsule = BuildBatchPopup(scene.popups, form);
  form->popupGiftTeammate = BuildGiftTeammate(scene.popups);
}

}  // namespace dusk
