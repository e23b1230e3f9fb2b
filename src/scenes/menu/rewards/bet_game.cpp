/*
 * Builds a rock, paper, scissors betting game for developers as a modal with two layers, a table
 * and a betting panel that lies over it. Widgets are handed to the game component, which runs the
 * rounds, while each currency line has a stepper component of its own for the stake. The whole
 * game is skipped unless developer tools are on, and it is opened from an entry on the developer
 * shelf.
 */
#include "core/util/format.h"
#include "engine/engine.h"
#include "engine/platform/config.h"
#include "rewards/bet/rps_minigame.h"
#include "scenes/menu/rewards/menu_rewards.h"
#include "scenes/shared/dev_shelf.h"
#include "scenes/shared/hooks.h"
#include "widgets/kit.h"

namespace dusk {

using namespace kit;

namespace {

using Game = RPS_minigam_Controller;

// The position decides the number a hand stands for: the buttons pass index + 1, so rock is 1,
// paper 2 and scissors 3. If kChoices grew without a new entry here, the rest of the array would
// be null pointers.
constexpr std::array<const char*, Game::kChoices> kHands{"bet/rock", "bet/paper", "bet/scissors"};

void AddStepper(Ref<Object> panel, RPS_minigame::typeCurrency currency, float y) {
  const bool isCoin = currency == RPS_minigame::typeCurrency::Coin;
  // The stepper learns its currency twice, as an enum in its field and as this text in each click,
  // so both are derived from the same test to keep them in agreement.
  const char* type = isCoin ? "Coin" : "Gem";
  const auto line = Inset(panel, 1000, 160).At(0, y);
  const auto stepper = line.Add<RPS_minigame>();
  stepper->TypeCurrency = currency;
  Picture(line, isCoin ? Icon::CoinPile : Icon::GemPile, 120).Left(100);
  RoundButton(line, Icon::Minus).At(-220, 0).OnClick(BIND(stepper, RPS_minigame, ReduceBetCurrency, type));
  const auto bet = Label(line, Style::Title).Width(200).At(-60, 0).Into(stepper->betCurrencyText);
  RoundButton(line, Icon::Plus).At(100, 0).OnClick(BIND(stepper, RPS_minigame, AddBetCurrency, type));
  SecondaryButton(line, "ALL IN").Width(260).Right(170).OnClick(BIND(stepper, RPS_minigame, AllIn, type));
  // Each time the line is shown, the label is written again from basicCurrency, so an amount left
  // from the previous round does not stay on display.
  WhenShown(line, [=] { bet->text = Utils::ConvertToMoneyString(stepper->basicCurrency); });
}

// It lies over the table, which stays as it is between rounds.
void AddBetPanel(Ref<Game> game, Ref<Object> dialog) {
  const auto panel = Card(dialog, 0, 0).Fill(24, 80, 24, 28).Into(game->PanelBet);
  // Makes the panel catch presses on its empty parts, which would otherwise reach the table
  // beneath it.
  panel->raycastTarget = true;
  Label(panel, "Place your bet", Style::Heading).Top(0, 66);
  AddStepper(panel, RPS_minigame::typeCurrency::Gem, 160);
  AddStepper(panel, RPS_minigame::typeCurrency::Coin, -24);
  game->notBetPopup = Label(panel, "You have not bet yet", Style::Strong).At(0, -160).Tint(kRose).Hidden().PopIn();
  PrimaryButton(panel, "PLAY").Bottom(0, 100).OnClick(BIND(game, RPS_minigam_Controller, Play));
  // Clears the warning whenever the panel appears, so one raised in an earlier round does not
  // greet the player in the next.
  WhenShown(panel, [game] { game->notBetPopup->SetActive(false); });
}

void AddTable(Ref<Game> game, Ref<Object> dialog) {
  const auto table = Group(dialog).Fill().Hidden().Into(game->PanelPlay);
  game->betText = Label(table, Style::Strong).Top(0, 116);
  const auto rival = Inset(table, 230, 230).At(0, 140);
  game->ComChoiceRandom = Label(rival, "?", Style::Huge).Rock();
  game->resultText = Label(table, Style::Heading).At(0, -16).Tint(kGold);
  const auto hands = Row(table, 40).At(0, -160);
  for (int i = 0; i < Game::kChoices; ++i) {
    // The three pictures of the rival's hand are stacked in the same window as the question mark
    // and start hidden, so the game can reveal the one that was drawn.
    game->comChoiceDis[i] = Picture(rival, kHands[i], 180).Hidden().PopIn();
    game->PlayerChoice[i] =
        RoundButton(hands, kHands[i], 200).OnClick(BIND(game, RPS_minigam_Controller, Choose, i + 1));
  }
  game->doubleRewardBtn = TextButton(table, Tone::Teal, "DOUBLE", Icon::X2)
                              .BottomLeft(230, 96)
                              .OnClick(BIND(game, RPS_minigam_Controller, DoubleRewardBet));
  // Shares the exact place of the DOUBLE button, so the text can stand in for it once the reward
  // is doubled.
  game->doubleRewardText = Label(table, "Doubled!", Style::Heading).Width(340).BottomLeft(230, 96).Hidden().PopIn();
  game->ResetBtn = TextButton(table, Tone::Gold, "AGAIN", Icon::Replay)
                       .BottomRight(230, 96)
                       .Hidden()
                       .PopIn()
                       .OnClick(BIND(game, RPS_minigam_Controller, OnResetPlay));
}

}  // namespace

void AddBetGame(const MenuScene& scene) {
  // Returns before anything is created, so without developer tools there is neither a popup nor a
  // shelf entry.
  if (!Engine::Configuration().developerTools) return;
  const auto root = Modal(scene.popups, "RPS_minigam_Controller").Hidden();
  root.Self()->tag = "DevTool";
  const auto game = root.Add<Game>();
  const auto dialog = Dialog(root, "Rock, paper, scissors", 1200, 840);
  // The table is built before the betting panel so that the panel is drawn over it.
  AddTable(game, dialog);
  AddBetPanel(game, dialog);
  CloseButton(dialog).TopRight(10, 10).OnClick([root] { root.Hidden(); }).Named("CloseBetGame");
  // Moves the modal to the end of its siblings on every opening, which puts it in front of popups
  // that were added after it.
  const auto open = [root] { root.Hidden(false).Self()->SetAsLastSibling(); };
  AddDevEntry(scene, "Bet game", Binding{"OpenBetGame", open});
}

}  // namespace dusk
