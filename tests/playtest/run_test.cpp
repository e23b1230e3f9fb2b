// The driver must fail when it should, or every script passes for nothing. It plays a small shop built for the purpose.
#include "playtest/run.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sstream>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/temp_dir.h"

namespace dusk::playtest {
namespace {

// The methods are targets for the scripts' taps, typing and slides. Most leave their result in
// `Prefs`, where a script's `expect` can read it back.
struct Shop : Component {
  void Buy(int price) { Prefs::SetInt("gold", Prefs::GetInt("gold") - price); }
  void Rename(std::string name) { Prefs::SetString("name", name); }
  void SetVolume(float volume) { Prefs::SetInt("volume", RoundToInt(volume * 10)); }
  // A negative balance is something the driver itself must notice: the `Till` case expects it to
  // complain of this value.
  void Overdraw() { Prefs::SetInt("key_gem", -1); }
  void OpenPopup() { popup->SetActive(true); }
  void Complain() { Log::Error("out of stock"); }
  // SIGKILL cannot be caught, so the game ends at once and `OnApplicationQuit` does not run.
  void Crash() { std::raise(SIGKILL); }

  void Start() override {
    // Lives in the process, not in the store. A script that launches again after `kill` and still
    // expects 1 thereby proves that the game got a new process.
    static int startsInProcess = 0;
    Prefs::SetInt("starts", ++startsInProcess);
    Prefs::SetInt("hour", Clock::Now().Hour());
    Prefs::SetInt("trustedHour", Clock::TrustedNow().Hour());
  }
  // Counted in the store, so it outlasts the process. One `quit` and one `kill` must together add
  // exactly one.
  void OnApplicationQuit() override { Prefs::SetInt("quits", Prefs::GetInt("quits") + 1); }

  Ref<Object> popup;
};

Ref<Object> Box(Ref<Object> parent, Vec2 size, std::string name = "Box") {
  const Ref<Object> box = Object::Create(std::move(name), parent);
  box->SetSize(size);
  return box;
}

void BuildShop() {
  const Ref<Object> canvas = Object::Create("Shop");
  canvas->Add<Canvas>();
  const Ref<Shop> shop = canvas->Add<Shop>();
  const Ref<Object> row = Box(canvas, {1900, 600});
  row->Add<Layout>();
  const auto cell = [&] { return Box(row, {200, 200}); };
  cell()->Add<Text>("Open\nshop");
  cell()->Add<Button>()->onClick.Add(BIND(shop, Shop, OpenPopup));
  cell()->Add<InputField>()->onEndEdit.Add(BIND(shop, Shop, Rename));
  cell()->Add<Slider>()->onValueChanged.Add(BIND(shop, Shop, SetVolume));
  const Ref<Object> tools = cell();
  // Both buttons that harm the game sit under this tag. The `monkey` case in this scene expects a
  // dead end, not a crash or a logged error.
  tools->tag = "DevTool";
  tools->Add<Layout>();
  Box(tools, {100, 100})->Add<Button>()->onClick.Add(BIND(shop, Shop, Complain));
  Box(tools, {100, 100})->Add<Button>()->onClick.Add(BIND(shop, Shop, Crash));

  const Ref<ScrollRect> list = Box(row, {200, 600})->Add<ScrollRect>();
  list->Self()->Add<Mask>();
  list->horizontal = false;
  list->content = Box(list->Self(), {200, 4000});
  list->content->Add<Layout>(Layout::Kind::Column);
  // Twenty buttons of 200 fill the 4000 of content, but the list shows only 600 at a time. To buy
  // at 20 the driver has to scroll first.
  for (int price = 1; price <= 20; ++price) {
    Box(list->content, {200, 200})->Add<Button>()->onClick.Add(BIND(shop, Shop, Buy, price));
  }

  const Ref<ScrollRect> pager = Box(row, {400, 200})->Add<ScrollRect>();
  pager->Self()->Add<Mask>();
  pager->Self()->Add<ScrollSnap>();
  // Five pages of 400. The button at 640 is 60 wide and so lies between 610 and 670, inside the
  // last page, which runs from 600 to 1000.
  pager->content = Box(pager->Self(), {2000, 200});
  const Ref<Object> onLastPage = Box(pager->content, {60, 60});
  onLastPage->SetAnchoredPosition({640, 0});
  onLastPage->Add<Button>()->onClick.Add(BIND(shop, Shop, Buy, 50));

  // Covers the whole canvas and has no button, so once it is open nothing can close it. That gives
  // the scripts a covered button and a dead end, and its text is too long for its box so that
  // `lint` has something to find.
  shop->popup = Box(canvas, {1920, 1080}, "Popup");
  shop->popup->Add<Image>();
  Box(shop->popup, {50, 50})->Add<Text>("Far too long");
  shop->popup->SetActive(false);
}

// A screen with one button, which does not close it.
void BuildCell(bool overdraws) {
  const Ref<Object> canvas = Object::Create("Cell");
  canvas->Add<Canvas>();
  const Ref<Button> button = Box(canvas, {200, 200})->Add<Button>();
  // Without a listener the button does nothing, and a long `monkey` run must call the screen a
  // trap. With one, the first press spoils the gem balance.
  if (overdraws) button->onClick.Add(BIND(canvas->Add<Shop>(), Shop, Overdraw));
}

// What the driver complains of; nothing when the script holds.
std::string Complaint(std::string text) {
  const TempDir folder;
  folder.Write("buy.inc", "tap Shop.Buy:${price}\n");
  // Each semicolon ends a line, so the second command of a case is reported as `test.play:2`.
  std::ranges::replace(text, ';', '\n');
  std::istringstream source(text);
  Options options{.profileDir = folder.Path("profile")};
  // Replaces the usual start of the game with the three test scenes, so the scripts depend on
  // nothing else.
  options.launch = [](EngineOptions given) {
    auto engine = std::make_unique<Engine>(std::move(given));
    Scenes::Register("Shop", BuildShop);
    Scenes::Register("Cell", [] { BuildCell(false); });
    Scenes::Register("Till", [] { BuildCell(true); });
    Scenes::Load("Shop");
    return engine;
  };

  Script script;
  try {
    script = ParseScript(source, folder.Path("test.play"), {});
  } catch (const Failure& failure) {
    // A script that cannot be parsed fails here, before the capture of stderr begins, so no
    // capture is left open.
    return failure.what();
  }
  testing::internal::CaptureStderr();
  const bool held = RunScript(script, options);
  const std::string printed = testing::internal::GetCapturedStderr();
  // The prefix keeps a failed run apart from one that holds, even if the driver printed nothing.
  return held ? "" : "failed: " + printed;
}

TEST(Playtest, SoundScriptsHold) {
  // Some values need working out. The purchases cost 20 + 1 + 50 = 71. A `#` starts a comment only
  // after a space and before one or at a word's start outside typed text, as the name typed here
  // keeps its own. Setting the clock back 18000 seconds is five hours, so the shown hour is 9
  // while the trusted one stays 14.
  for (const char* script : {
           "set gold 100; remember gold; launch; for price in 20 1 50; include buy.inc; end; expect gold == @gold-71",
           "launch; tap Shop.Rename; type Ki no #1 # a comment; key return; quit; expect name == Ki no #1",
           "launch #first; tap Shop.OpenPopup #the only one; wait 1#second; until Popup # at last",
           "launch; slide Shop.SetVolume 0.8; expect volume == 8",
           "launch; lint; see Open shop; absent Popup; unseen Far; tap Shop.OpenPopup; until Popup; try Shop.Crash 1",
           "launch; remember quits; quit; launch; kill; launch; expect starts == 1; expect quits == @quits+1",
           "launch; skip 3600; quit; skip 3600; clock -18000; launch; expect hour == 9; expect trustedHour == 14",
           "launch; allow of stock; quit; launch; tap Shop.Complain",
           "launch; close 3; wait 1; expect gold == 99",
       }) {
    EXPECT_EQ(Complaint(script), "") << script;
  }
}

TEST(Playtest, FailuresNameTheirLineAndCause) {
  const std::pair<const char*, const char*> cases[] = {
      {"launch; expect gold > 0", "test.play:2: expect gold > 0\n  gold is 0, expected > 0"},
      {"launch; quit; expect quits != 1", "test.play:3"},
      {"launch; tap Shop.OpenPopup; tap Shop.Buy:10", "is covered by Shop/Popup"},
      {"launch; tap Shop.Sell", "no button of that name"},
      {"launch; until Popup 1", "screens: Shop\nbuttons: Shop.OpenPopup"},
      {"launch; gone Shop 1", "still visible"},
      {"launch; see Far", "no visible label"},
      {"launch; unseen Open", "a visible label contains"},
      {"launch; tap Shop.OpenPopup; lint", "\"Far too long\" needs"},
      {"launch; tap Shop.Complain", "the game logged: out of stock"},
      {"launch; wait 1; tap Shop.Crash",
       "test.play:3: tap Shop.Crash\n  the game crashed: Killed (frames begun 66, ended 65)"},
      {"launch; monkey 500", "a dead end"},
      {"launch; scene Cell; monkey 6000", "a trap"},
      {"launch; scene Till; monkey 50", "key_gem has fallen to -1"},
      {"launch; set gold 1", "not running"},
      {"wait 1", "`launch` it first"},
      {"launch; tap Shop.Crash; touch 1 1", "usage: touch X Y S"},
      {"dance", "no command"},
      {"include buy.inc", "buy.inc:1 (from"},
      {"for a in b; wait 1", "no `end`"},
  };
  // Looks for a part of the complaint only. One case has a wrong `touch` after a crash and expects
  // the usage message, which shows that the whole script is parsed before any of it runs. Another
  // includes `buy.inc` outside a loop, where `price` has no value, and must be told the line in
  // the included file.
  for (const auto& [script, cause] : cases) EXPECT_THAT(Complaint(script), testing::HasSubstr(cause)) << script;
}

}  // namespace
}  // namespace dusk::playtest
