/*
 * Builds the prize wheel screen: the wheel, the panel of offers, the balances and the prize popup.
 * FormLuckyWheel, PrizeWheel and MiniGame_Controller sit on the same object and are joined here by
 * references and events. An offer starts a round or asks for one, the wheel's start event tells
 * the form that play has begun, and the buttons lock while the form says so. The controller's
 * events choose which offer is on show. The wheel has to exist before the offers and the popup,
 * which both store parts in it.
 */
#include "core/sound/clip_bank.h"
#include "engine/anim/tween_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/panel_mover.h"
#include "profile/config_manager.h"
#include "rewards/wheel/form_lucky_wheel.h"
#include "rewards/wheel/mini_game_controller.h"
#include "rewards/wheel/prize_wheel.h"
#include "scenes/menu/rewards/menu_rewards.h"
#include "scenes/shared/guides.h"
#include "scenes/shared/hooks.h"
#include "scenes/shared/rewards/celebration.h"
#include "scenes/shared/service_buttons.h"
#include "screens/form_tab.h"
#include "screens/guides/form_guide.h"
#include "screens/motion/move_groups.h"
#include "screens/ui_manager.h"
#include "widgets/kit.h"

namespace dusk {

using namespace kit;

namespace {

constexpr float kDiscPixels = 780;
constexpr float kPegRadiusPixels = 372;
constexpr int kWaitSeconds = 600;
constexpr int kRestSeconds = 24 * 3600;

// The percentages add up to 100, so raising one means lowering another. The icon and colour are
// for show; what is won comes from the entry of FormLuckyWheel::kPrizes at the same index.
struct Slice {
  float percent;
  Icon icon;
  Color color;
};

// Dark slices alternate with light, gold or rose ones, and the last is dark while the first is
// gold, so no two neighbours match all the way round.
constexpr Color kLight = Color::Hex(0x8468e8), kDark = Color::Hex(0x46338f);

// In the order of the prizes. Levels are so rare that spinning for one costs about what the shop asks.
constexpr std::array<Slice, FormLuckyWheel::kPrizes.size()> kSlices{{
    {0.35f, Icon::LevelUp, kGold},
    {16, Icon::BoosterDmg, kDark},
    {33.6f, Icon::CoinPile, kLight},
    {14, Icon::Bean, kDark},
    {0.05f, Icon::LevelUp, kRose},
    {10, Icon::GemPile, kDark},
    {16, Icon::BoosterHp, kLight},
    {10, Icon::CoinChest, kDark},
}};

void AddSlices(PrizeWheel& wheel) {
  // The wedges go into one group and the spokes into a later one, so that no wedge is drawn over a
  // spoke.
  wheel._Rewards = Group(wheel._Wheel);
  const auto spokes = Group(wheel._Wheel);
  for (size_t i = 0; i < kSlices.size(); ++i) {
    const WheelPrize& prize = FormLuckyWheel::kPrizes[i];
    wheel.icons.push_back(SpriteOf(kSlices[i].icon));
    // A prize is either levels or an item; a level count above zero decides, and the item's number
    // is then ignored.
    wheel.numb_item.push_back(GainText(prize.levels > 0 ? prize.levels : prize.item.Number));

    const auto wedge = Picture(wheel._Rewards, "wheel/disc", kDiscPixels, kDiscPixels).Tint(kSlices[i].color);
    wedge->fill = Image::Fill::Radial;
    const auto slice = wedge.Add<PrizeWheel_Reward>();
    slice->Probability = kSlices[i].percent;
    // Each wedge is a full disc cut down by its fill. The share arrives from the wheel later, so
    // the callback keeps its own copy of the wedge handle; with eight equal slices a share is 1/8.
    slice->_OnBackgroundSetFillAmount.Add([wedge](float share) { wedge->fillAmount = share; });
    slice->_Separator = Picture(spokes, "wheel/spoke").Pivot(0.5f, 0);
    // The content stays upright while its wedge turns, and the next wedge is drawn over it: all of it keeps within
    // the circle that fits in the wedge, whichever way the wedge points.
    slice->_Content = Group(wedge, 160, 160).At(0, 262);
    // At 262 from the hub a wedge of 45 degrees leaves 262 * sin(22.5) = about 100 to either side.
    // A level prize has three lines to fit in there, so its icon is smaller and higher.
    const bool isLevels = prize.levels > 0;
    Picture(slice->_Content, kSlices[i].icon, isLevels ? 96.f : 112.f).At(0, isLevels ? 36 : 20);
    Label(slice->_Content, wheel.numb_item.back(), Style::Strong).At(0, isLevels ? -28 : -52);
    if (isLevels) Label(slice->_Content, Key::Level, Style::Small).Width(110).At(0, -64);
  }
}

// The pegs and the pointer touch with their rectangles, which are slimmer than their pictures.
void AddPegsAndPointer(PrizeWheel& wheel, Ref<Object> stand) {
  wheel._Knots = Group(wheel._Wheel);
  // Each peg starts at the same spot at the top; placing them round the rim is left to the wheel.
  for (size_t i = 0; i < kSlices.size(); ++i) Picture(Group(wheel._Knots, 20, 20).At(0, kPegRadiusPixels), "wheel/peg");
  // The pivot is the pointer's upper end, so it swings from there. It reaches from 450 down to
  // 350, and a peg at 372 covers 362 to 382, so a passing peg meets it. Change the peg radius and
  // this height together.
  wheel._Selector = Group(stand, 20, 100).Pivot(0.5f, 1).At(0, 450);
  Picture(wheel._Selector, "wheel/pointer").Top(0, 34);
  wheel._SelectorElasticDuration = 0.8f;

  // The source has no clip of its own: the wheel picks a clip and a volume for each knock, and
  // one-shots let quick knocks overlap.
  const auto clicks = wheel.audioSource = AddSound(stand, {});
  wheel._Sounds_KnotCollision = ClipBank::Load("Wheel.pegs").Clips();
  wheel._Sound_KnotCollision_MinVolume = 0.6f;
  wheel._PlayKnotSound.Add([clicks](const AudioClip& clip, float volume) { clicks->PlayOneShot(clip, volume); });
}

Ref<PrizeWheel> AddWheel(Ref<FormLuckyWheel> form, Ref<Object> board) {
  const auto stand = Group(board).At(-370, -14);
  const auto wheel = form->Self()->Add<PrizeWheel>();
  // Made from back to front: foot, rim, wheel, scanning light, hub, then the pointer on top.
  // _Wheel must be set before the slices and pegs are added, since they become its children and
  // turn with it.
  Picture(stand, "wheel/foot").At(0, -440);
  Picture(stand, "wheel/rim");
  wheel->_Wheel = Group(stand);
  AddSlices(*wheel);
  form->Scan = Group(stand).Spin(-70);
  Picture(form->Scan, "wheel/scan").Pivot(0, 0).Additive();
  Picture(stand, "wheel/hub").Pulse(0.03f, 1.8f);
  AddPegsAndPointer(*wheel, stand);

  // Slices get equal angles whatever their chance, so the odds cannot be read off the wheel.
  wheel->_Elements_EqualDistribution = true;
  wheel->_Rotation_MinTime = 4.5f;
  wheel->_Rotation_MaxTime = 5.5f;
  wheel->_SpeedUpTime = 0.4f;
  wheel->_Friction = 3;
  // This is what locks the buttons in AddOffers, through the form's isPlaying.
  wheel->_OnStartSpinning.Add([form] { form->IsPlaying(true); });
  return wheel;
}

// It keeps presses from the screen for as long as it shows.
void AddPrizePopup(Ref<FormLuckyWheel> form, Ref<PrizeWheel> wheel) {
  const auto popup = Modal(form->Self(), "WheelPrize").Tint(kClear).Hidden().Into(wheel->PopupItem);
  AddSound(popup, "sound/gift_open");
  const auto card = Panel(popup, 640, 720).At(510, -40);
  const auto burst = Confetti(popup).At(510, 40).Hidden();
  const auto entrance = AddSpring(card, 0.4f);
  // The confetti stays hidden at t = 0 and appears once the card has begun to grow, so the two
  // start together.
  entrance->apply = [card, burst](float t) {
    card.Scale(t);
    burst.Hidden(t == 0);
  };

  Halo(card, 560).At(0, 70);
  Ribbon(card, Upper(Key::Congratulations), 700, Tone::Rose).Top(0, 6);
  wheel->iconReward = Picture(Group(card).At(0, 80).Scale(2.1f).Bob(), Icon::CoinPile);
  Sparkles(card, 380).At(0, 80);
  wheel->txtNumberReward = Label(card, Style::Huge).At(0, -140).Tint(kGold);
  const auto note = Label(card, Style::Strong).Size(560, 120).Bottom(0, 90);
  // Chosen at each showing, because the result changes with every spin. id_result must be set
  // before the popup is shown and be a valid index into kPrizes. The top-level text takes
  // precedence over the one for levels.
  WhenShown(note, [=] {
    const bool isLevels = FormLuckyWheel::kPrizes.at(wheel->id_result).levels > 0;
    note->text = Tr(form->wasAtTopLevel ? Phrase("wheel.top_level")
                    : isLevels          ? Phrase("wheel.levels")
                                        : Phrase("wheel.yours"));
  });
}

// A free spin, a video spin or the wait for one, above the spin for coins.
void AddOffers(const MenuScene& scene, Ref<FormLuckyWheel> form, Ref<PrizeWheel> wheel, Ref<Object> board) {
  // The screen manager and the wheel share this one controller.
  const auto rounds = scene.ui->miniController = wheel->_Controller = form->Self()->Add<MiniGame_Controller>();
  rounds->_Game = wheel;
  rounds->_TimeToNextRound = kWaitSeconds;
  // 86400 + 60 * 600 = 122400 seconds, or 34 hours. Changing the wait changes this sum as well.
  rounds->_TimeToReset = kRestSeconds + 60 * kWaitSeconds;
  const auto guide = rounds->formGuide = BuildCurrencyGuide(scene.popups);
  WhenShown(guide->Self(), [guide] { guide->txt_des->text = Tr(Key::YouDontEnoughCoinToActive); });

  const auto panel = Panel(board, 620, 700).At(510, -40);
  Ribbon(panel, Key::LuckyWheelGetGift, 660).Top(0, 6);
  Label(panel, Phrase("wheel.pitch")).Size(520, 150).Top(0, 156);
  const auto free = PrimaryButton(panel, Upper(Phrase("wheel.free_spin")), Icon::Wheel).Size(500, 136).At(0, 20);
  free.Pulse().OnClick(BIND(wheel, PrizeWheel, StartSpinning));
  const auto video = VideoButton(panel, Upper(Key::Spin), Tone::Gold).Size(500, 136).At(0, 20).Pulse();
  NoteVideoPlace(video.OnClick(BIND(form, FormLuckyWheel, WatchToSpin)), WhereVideoAds::LuckyWheel);
  const auto wait = Inset(panel, 500, 136).At(0, 20);
  Label(wait, Phrase("wheel.next_video"), Style::Small).Top(0, 32).Tint(kMuted);
  rounds->CountTimeText = IconLabel(wait, Icon::Clock, {}, Style::Title).At(0, -20);
  Label(panel, Key::Or, Style::Strong).At(0, -106).Tint(kMuted);
  const auto coins = PriceButton(panel, Icon::Coin).Size(420, 112).At(0, -220).CaptionInto(rounds->txt_btnPaySpin);
  coins.OnClick(BIND(rounds, MiniGame_Controller, AllowPayRound));

  const auto back = BackButton(form->Self()).OnClick(BIND(scene.ui->formTab, FormTab, OnClickBack));
  const auto close = CloseButton(form->Self()).TopRight(66, 56).OnClick(BIND(form, FormLuckyWheel, CloseWheel));
  // Back and close are locked together with the offers, so the screen cannot be left by its own
  // buttons in mid-spin.
  WhileShown(panel, [=] {
    for (const auto& button : {free, video, coins, back, close}) button.Locked(form->isPlaying);
  });

  // Free, video and wait share one place, and the handler made here turns on the chosen one and
  // turns off the other two. With wait chosen, both spin buttons go and the clock shows. The coin
  // button is not among them, so it stays on offer throughout.
  const auto offer = [=](Ref<Object> chosen) {
    return [=] {
      for (const Ref<Object> slot : {free.Self(), video.Self(), wait.Self()}) slot->SetActive(slot == chosen);
    };
  };
  rounds->_OnUpdateFreeRounds.Add(offer(free));
  rounds->_OnUpdateVideoRound.Add(offer(video));
  rounds->_OnVideoRoundActive.Add(offer(video));
  rounds->_OnVideoRoundEnd.Add(offer(wait));
  rounds->_OnEnableCountDown.Add(offer(wait));
}

void AddBalances(Ref<FormLuckyWheel> form) {
  const auto gems = CurrencyPill(form->Self(), Icon::Gem).TopRight(270, 56);
  const auto coins = CurrencyPill(form->Self(), Icon::Coin).TopRight(556, 56);
  // One hook refreshes both balances, and it hangs on the coin pill: were that pill hidden, the
  // gems would stop updating too.
  WhileShown(coins, [=] {
    form->GetCoins(coins);
    form->GetGems(gems);
  });
}

}  // namespace

Ref<FormLuckyWheel> BuildWheelScreen(const MenuScene& scene) {
  const auto root = Modal(scene.screens, "FormLuckyWheel").Hidden();
  const auto form = root.Add<FormLuckyWheel>();
  form->SetTabs(TabId::kWheel, TabId::kHome);
  Backdrop(root, "Background/bg_1");

  const auto board = Group(root, 1800, 1000);
  form->animSpin = root.Add<GEAnimSpin>();
  form->animSpin->luckywheel = board.Add<PanelMover>(PanelMover::Edge::Bottom);
  const auto wheel = AddWheel(form, board);
  AddOffers(scene, form, wheel, board);
  AddBalances(form);
  // Added last, so that the popup lies over the offers, the balances and the back and close
  // buttons.
  AddPrizePopup(form, wheel);
  return form;
}

}  // namespace dusk
