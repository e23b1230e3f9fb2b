// The currency shop: a column of tabs beside a panel that shows one page of cards.
#include "core/util/format.h"
#include "profile/config_manager.h"
#include "scenes/shared/redraw.h"
#include "scenes/shared/store/store.h"
#include "screens/motion/move_groups.h"
#include "shop/currency/form_coins.h"

namespace dusk {
using namespace kit;
namespace {

constexpr Vec2 kPanelSize{1540, 900};
constexpr float kGap = 16;
constexpr float kPageHeight = 836;
// Two packs and the gap between them fill the page: 410 + 16 + 410 = 836.
constexpr float kPackHeight = (kPageHeight - kGap) / 2;
constexpr float kColumnWidth = 282;
// Comes to 1176. With the video card and one more gap the page needs 1474 of the panel's 1540
// pixels.
constexpr float kPacksWidth = 4 * kColumnWidth + 3 * kGap;

// The four pictures of a currency, from a little to a lot.
struct Currency {
  std::array<Icon, 4> icons;
  Color light;
};

constexpr Currency kCoins{{Icon::Coin, Icon::CoinPile, Icon::CoinBag, Icon::CoinChest}, kGold};
constexpr Currency kGems{{Icon::Gem, Icon::GemPile, Icon::GemBag, Icon::GemChest}, kTeal};
constexpr Currency kBeans{{Icon::Bean, Icon::BeanPile, Icon::BeanBag, Icon::BeanChest}, kRose};

// Carries what the page functions share. Its methods are const because they change the form and
// the scene through references, not the builder itself.
struct Builder {
  Ref<FormCoins> form;
  Ref<Object> panel, tabColumn;
  WhereLogIAP where;

  Ref<Object> AddPage(const Phrase& name, Icon icon) const {
    // The number of tabs so far becomes the index that SelectTab receives. Tab, caption and page
    // are each added once per call, so the three lists stay in step, and the order of the calls
    // numbers the pages: coins 0, gems 1, beans 2, boosters 3, offers 4.
    const int index = static_cast<int>(form->tabs.size());
    const auto tab = Tab(tabColumn, name, icon).Size(320, 112).OnClick(BIND(form, FormCoins, SelectTab, index));
    form->tabs.push_back(tab.Face());
    form->txtTabs.push_back(tab.Caption());
    // Pages start hidden; showing one is left to the form.
    return form->lstScrolls.emplace_back(Group(panel).Fill().Hidden());
  }

  void AddVideo(Ref<Object> page, const Currency& currency, const Phrase& pitch, RestingVideo& video,
                Action watch) const {
    // The card is centred at -596 and the grid at 149, so together they reach from -737 to 737,
    // with one gap between them.
    const auto card =
        Card(page, kColumnWidth, kPageHeight).Skin("ui/card_teal").At(-(kPacksWidth + kGap) / 2, 0).PopIn();
    Label(card, Upper(Key::Free), Style::Heading).Tint(kTeal).Top(0, 70);
    Rays(card, 300, currency.light).At(0, 150);
    Picture(card, currency.icons[0], 150).At(0, 150).Bob();
    Label(card, pitch).Size(236, 200).At(0, -120);
    const auto button = VideoButton(card, Key::Watch).Size(246, 84).Bottom(0, 64).OnClick(std::move(watch));
    // Comes after OnClick, since the place is to be noted on a button that is already bound.
    NoteVideoPlace(button, WhereVideoAds::ShopFree);
    // Lies on the same spot as the watch button and is slightly larger, 258 by 90 against 246 by
    // 84, so it covers the button when the form shows it.
    video.panel = Picture(card, "ui/button_grey", 258, 90).Bottom(0, 64).Named("VideoRest").Hidden();
    video.label = IconLabel(video.panel, Icon::Clock).Width(230).At(0, 4);
  }

  Widget<Image> AddPack(Ref<Object> grid, const Currency& currency, int row, int rows, Action buy, int itemId) const {
    // Packs stand in two lines, so rows has to be even, and at least 2 because the picture's size
    // divides by rows - 1. The card width follows from the columns: four give 1192 / 4 - 16 = 282,
    // three give about 381.
    const auto columns = static_cast<float>(rows / 2);
    const bool isBest = row == rows - 1;
    const auto card =
        Card(grid, (kPacksWidth + kGap) / columns - kGap, kPackHeight).PopIn(0.025f * static_cast<float>(row));
    if (isBest) card.Skin("ui/card_gold");
    // Grows evenly from 124 for the first pack to 174 for the last.
    const float side = 124 + 50 * static_cast<float>(row) / static_cast<float>(rows - 1);
    Glow(card, currency.light.WithAlpha(0.35f), side * 1.5f).At(0, 82);
    // Spreads the four pictures over the packs. With eight packs each picture serves two; with
    // six, the indices run 0, 1, 1, 2, 3, 3.
    Picture(card, currency.icons[std::min((row * 4 + 2) / rows, 3)], side).At(0, 82);
    if (row >= rows - 2) Sparkles(card, 220).At(0, 82);
    if (isBest || row == 2) Chip(card, isBest ? Key::MostValue : Key::Popular, 200, isBest ? kEmber : kRose).Top(0, 10);
    BuyButton(card, isBest ? Tone::Gold : Tone::Violet, std::move(buy), itemId, where).Size(230, 84).Bottom(0, 64);
    return card;
  }
};

// Moves the grid right by half of the video card and its gap, which keeps the pair centred on the
// page.
Ref<Object> PackGrid(Ref<Object> page, int rows) { return Grid(page, rows / 2, kGap).At((kColumnWidth + kGap) / 2, 0); }

// The labels start without text, for the form to fill. Two of them, once and earning, lie nearly
// on the same spot, 58 and 68 below the centre, so they must not be shown together.
FormCoins::PackRow AmountLabels(Ref<Object> card, Color color) {
  const FormCoins::PackRow row{.once = Label(card, Style::Heading).Width(236).Tint(color).At(0, -58),
                               .normal = Label(card, Style::Small).Tint(kMuted).At(0, -28),
                               .earning = Label(card, Style::Heading).Width(236).Tint(color).At(0, -68),
                               .saleMarker = Picture(card, Icon::Sale, 76).TopRight(46, 76).Rock()};
  StrikeOut(row.normal->Self(), 130);
  return row;
}

void AddCurrencyPages(const Builder& shop) {
  const Ref<FormCoins> form = shop.form;
  // The coin table sets the count for gems too, so both tables need the same length. One loop
  // fills both grids.
  constexpr int kRows = kCoinPackCoins.size();
  const auto coins = shop.AddPage(Phrase("store.coins"), Icon::Coin);
  const auto gems = shop.AddPage(Phrase("store.gems"), Icon::Gem);
  shop.AddVideo(coins, kCoins, Phrase("store.free_coins"), form->coinVideo,
                BIND(form, FormCoins, WatchVideoToEarnCoins));
  shop.AddVideo(gems, kGems, Phrase("store.free_gem"), form->gemVideo, BIND(form, FormCoins, WatchVideoToEarnGem));
  const auto coinGrid = PackGrid(coins, kRows);
  const auto gemGrid = PackGrid(gems, kRows);
  for (int row = 0; row < kRows; ++row) {
    const int coinItem = item::kFirstCoinPack + row;
    const int gemItem = item::kFirstGemPack + row;
    const auto coinCard =
        shop.AddPack(coinGrid, kCoins, row, kRows, BIND(form, FormCoins, BuyCoin, coinItem), coinItem);
    const auto gemCard = shop.AddPack(gemGrid, kGems, row, kRows, BIND(form, FormCoins, BuyGems, gemItem), gemItem);
    // Pushed in the order of the packs, so the place in the list is the item id less the first
    // coin pack's id.
    form->coinRows.push_back(AmountLabels(coinCard, kGold));
    form->gemRows.push_back(AmountLabels(gemCard, kTeal));
  }
}

void AddBeanPage(const Builder& shop) {
  const Ref<FormCoins> form = shop.form;
  constexpr int kRows = kBeanPackBeans.size();
  const auto page = shop.AddPage(Phrase("store.beans"), Icon::Bean);
  shop.AddVideo(page, kBeans, Phrase("store.free_bean"), form->beanVideo, BIND(form, FormCoins, WatchVideoToEarnBeans));
  const auto grid = PackGrid(page, kRows);
  for (int row = 0; row < kRows; ++row) {
    const int itemId = item::kFirstBeanPack + row;
    const auto card = shop.AddPack(grid, kBeans, row, kRows, BIND(form, FormCoins, BuyBeans, itemId), itemId);
    Label(card, Utils::ConvertToMoneyString(kBeanPackBeans[row]), Style::Heading).At(0, -34);
    // The coins that come with the beans are left blank here, whereas the beans are written once
    // from the table. The list follows the order of the packs.
    form->txtCoinAddbean.push_back(IconLabel(card, Icon::Coin, {}, Style::Small).Tint(kGold).At(0, -76));
  }
}

// A tall card with a name, a picture and a line on what it does.
Widget<Image> OfferCard(Ref<Object> row, Vec2 size, const Words& name, Icon icon, Color light, const Phrase& effect) {
  // The card already counts as a child of the row by the time its delay is worked out, so the
  // first waits 0.04 seconds, the second 0.08, and so on.
  const auto card = Card(row, size.x, size.y).PopIn(0.04f * static_cast<float>(row->ChildCount()));
  Label(card, name, Style::Strong).Size(size.x - 40, 100).Top(0, 76);
  Rays(card, size.x + 20, light).At(0, size.y * 0.14f);
  Picture(card, icon, size.x * 0.62f).At(0, size.y * 0.14f).Bob();
  Label(card, effect, Style::Small).Size(size.x - 44, 112).Bottom(0, 186);
  return card;
}

void AddBoosterPage(const Builder& shop) {
  const auto page = shop.AddPage(Phrase("store.boosters"), Icon::BoosterHp);
  Label(page, Key::FeelMorePowerfulWithTheBoosters, Style::Heading).Width(940).AlignLeft().TopLeft(50, 80);
  const auto health = CurrencyPill(page, Icon::BoosterHp).Width(200).TopRight(380, 80);
  const auto damage = CurrencyPill(page, Icon::BoosterDmg).Width(200).TopRight(160, 80);
  // Captures copies, because the function is called long after these locals are gone.
  const auto showOwned = [=] {
    health->text = Utils::ConvertToMoneyString(ConfigManager::instance->HPBooster);
    damage->text = Utils::ConvertToMoneyString(ConfigManager::instance->DMGBooster);
  };
  page->Add<Redraw>(showOwned, Redraw::When::EveryFrame);

  const auto row = Row(page, kGap).At(0, -56);
  for (int index = 0; index < std::ssize(kBoosterOffers); ++index) {
    const BoosterOffer& offer = kBoosterOffers[index];
    // Whatever is not a health booster is presented as a damage booster, so a third type would
    // need its own case.
    const auto card =
        offer.boosters.Type == RewardType::BoosterHP
            ? OfferCard(row, {356, 720}, Phrase("store.hp_booster"), Icon::BoosterHp, kGreen, Phrase("store.hp_effect"))
            : OfferCard(row, {356, 720}, Phrase("store.dmg_booster"), Icon::BoosterDmg, kEmber,
                        Phrase("store.dmg_effect"));
    Label(card, "x" + std::to_string(offer.boosters.Number), Style::Title).Tint(kGold).At(0, -76);
    PriceButton(card, Icon::Gem, Utils::ConvertToMoneyString(offer.gems), Tone::Violet)
        .Bottom(0, 68)
        .OnClick(BIND(shop.form, FormCoins, BuyBooster, index));
  }
}

// Returns the row of cards rather than the page, so that the shop's caller can reach it and put
// further offers beside these two.
Ref<Object> AddOfferPage(const Builder& shop) {
  const Ref<FormCoins> form = shop.form;
  const auto page = shop.AddPage(Phrase("store.offers"), Icon::Gift);
  const auto allBought = IconLabel(page, Icon::Check, Key::AllDoneInHere, Style::Heading);
  const auto row = Row(page, kGap);
  const auto showWhenEmpty = [=] {
    // Looks at the row's children afresh each time, so cards added later count as well. The note
    // that all is done stays hidden while at least one card is active.
    allBought.Hidden(std::ranges::any_of(row.Self()->Children(), [](Ref<Object> card) { return card->IsActive(); }));
  };
  page->Add<Redraw>(showWhenEmpty, Redraw::When::EveryFrame);

  // Captures by reference, which is fine only because it is used before this function returns. It
  // hands the card back for the form to keep.
  const auto sell = [&](Ref<Object> card, Action buy, int itemId) {
    Chip(card, Key::Forever, 210, kEdge).At(0, -56);
    BuyButton(card, Tone::Teal, std::move(buy), itemId, shop.where).Size(230, 84).Bottom(0, 64);
    return card;
  };
  const auto noAds = OfferCard(row, kOfferCardSize, Key::CleanAds, Icon::NoAds, kRose, Phrase("store.no_ads"));
  IconLabel(noAds, Icon::Coin, "+" + Utils::ConvertToMoneyString(kRemoveAdsCoins), Style::Small)
      .Tint(kGold)
      .At(0, -120);
  form->obj_removeForever = sell(noAds, BIND(form, FormCoins, BuyRemoveAds, item::kRemoveAds), item::kRemoveAds);
  const auto doubled = OfferCard(row, kOfferCardSize, Phrase("store.double_coins"), Icon::CoinPile, kGold,
                                 Phrase("store.double_effect"));
  Picture(doubled, Icon::X2, 110).At(60, 40).Pulse();
  form->obj_DoubleCoin = sell(doubled, BIND(form, FormCoins, BuyDoubleCoin, item::kDoubleCoins), item::kDoubleCoins);
  return row;
}

}  // namespace

CurrencyShop BuildCurrencyShop(Ref<Object> parent, Ref<PopupInfor> message, WhereLogIAP where) {
  const auto root = Page(parent, "FormCoins").Hidden();
  const auto form = root.Add<FormCoins>();
  form->currentTabIndex = TabId::kCoinShop;
  form->popInfor = message;
  form->sprTabs_Select = Sprite("ui/tab_on");
  form->sprTabs_NotSelect = Sprite("ui/tab");
  form->colorTabOn = kGold;
  form->colorTabOff = kMuted;
  // Catches presses that miss the buttons, so they do not go through to what lies beneath.
  Backdrop(root, "Background/bg_0")->raycastTarget = true;

  const auto side = Group(root, 320, kPanelSize.y).At(-780, -52);
  Picture(side, Icon::Shop, 150).Top(0, 84).Bob(5);
  Label(side, Upper(Key::Shop), Style::Title).Top(0, 200);
  form->animCoins = root.Add<GEAnimCoins>();
  form->animCoins->btnHome = side.Add<PanelMover>(PanelMover::Edge::Left);

  // The left edge is at 166 - 770 = -604, one gap away from the side column, which ends at -780 +
  // 160 = -620.
  const auto panel = Panel(root, kPanelSize.x, kPanelSize.y).At(166, -52);
  const Builder shop{form, panel, Column(side, kGap).At(0, -130), where};
  // These four calls fix the order of the tabs and the index of each page, so moving one renumbers
  // the pages after it.
  AddCurrencyPages(shop);
  AddBeanPage(shop);
  AddBoosterPage(shop);
  const Ref<Object> offers = AddOfferPage(shop);
  form->btnCloseIngame = CloseButton(panel).TopRight(26, 16).OnClick(BIND(form, FormCoins, ClosePanel));
  return {form, offers};
}

}  // namespace dusk
