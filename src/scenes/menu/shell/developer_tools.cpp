// The cheat form, and developer mode with its frame time and log viewer.
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/log_viewer.h"
#include "scenes/gallery/gallery_scene.h"
#include "scenes/menu/shell/shell.h"
#include "scenes/shared/dev_shelf.h"
#include "scenes/shared/redraw.h"
#include "screens/developer/developer_mode.h"
#include "screens/developer/form_cheat.h"
#include "screens/ui_manager.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

// Builds the developer canvas, with its log viewer and frame-time meter, and the cheat form that
// uses them. AddDeveloperMode makes the canvas, and other code looks it up through
// FindDeveloperMode. The cheat form borrows the canvas's log viewer, so the canvas has to exist
// before AddCheatForm runs.
constexpr int kDeveloperCanvasOrder = 31000;

}  // namespace

Ref<KS_DevControl> FindDeveloperMode() {
  // The search by name covers the time before Current is set. It depends on the same name being
  // given to the canvas in AddDeveloperMode.
  const Ref<Object> built = KS_DevControl::Current ? KS_DevControl::Current->Self() : Object::Find("KS_DevControl");
  return built ? built->Get<KS_DevControl>() : nullptr;
}

void AddDeveloperMode() {
  // A Current that is already set means that an earlier menu's canvas lives on, and a second one
  // would double it.
  if (!Engine::Configuration().developerTools || KS_DevControl::Current) return;
  const auto canvas = CanvasRoot("KS_DevControl", kDeveloperCanvasOrder);
  canvas.Self()->tag = "DevTool";
  const auto control = canvas.Add<KS_DevControl>();
  control->reporter = Group(canvas).Fill().Named("Reporter").Hidden();
  control->reporter->Add<LogViewer>();

  const auto meter = canvas.Add<KS_FPS>();
  meter->label = Label(canvas, Style::Tiny).Width(600).AlignLeft().TopLeft(4, 14).Tint(kWhite).Hidden();
  meter->SetEnabled(false);
}

void AddCheatForm(const MenuScene& scene) {
  const Ref<KS_DevControl> developerMode = FindDeveloperMode();
  // Without developer mode, neither the form nor its two shelf entries are made, so the gallery's
  // entry goes too.
  if (!developerMode) return;
  const auto root = Modal(scene.popups, "FormCheat").Hidden();
  root.Self()->tag = "DevTool";
  const auto form = scene.ui->formCheat = root.Add<FormCheat>();
  form->isSet = true;
  form->reporter = developerMode->reporter;
  const auto panel = Dialog(root, "Cheats", 1300, 760, BIND(form, FormCheat, Close)).At(0, 40);

  // The lambda keeps its own y and steps it down by 92 a call, so the order of the calls is the
  // order on screen. The five fields land at 220, 128, 36, -56 and -148, the last level with the
  // log viewer's switch.
  auto input = [panel, y = 220.f](const char* caption, const char* name) mutable {
    Label(panel, caption).Width(320).AlignLeft().Left(70, y);
    const auto field = TextInput(panel, {}, 320).Left(560, y).Named(name);
    y -= 92;
    return field;
  };
  form->ip_LevelTarok = input("Story level", "CheatLevel");
  form->ip_Coins = input("Coins", "CheatCoins");
  form->ip_transTarok = input("Transformation", "CheatTransformation");
  form->ip_beans = input("Beans", "CheatBeans");
  form->ip_OpenMorrin = input("Open Morrin", "CheatMorrin");

  const auto commands = Column(panel, 14).At(370, 82);
  const auto command = [commands](const char* caption, Action action) {
    return SecondaryButton(commands, caption).Size(420, 80).OnClick(std::move(action));
  };
  command("+1.000 gems", BIND(form, FormCheat, AddGem));
  command("+5.000.000 coins", MenuItems::SetCoins);
  command("Story at level 30", BIND(form, FormCheat, SetlevelStoryMorrin));
  command("Clear all data", BIND(form, FormCheat, OnClickClearData));
  Label(panel, "Log viewer").Width(240).AlignLeft().At(170, -148);
  const auto viewer = Switch(panel).At(500, -148).OnChange(BIND(form, FormCheat, _ReporterToggleClick));
  // The switch takes its state from FormCheat at each redraw, so it follows a change made
  // elsewhere.
  root.Add<Redraw>([viewer] { viewer->SetOn(FormCheat::IsReporterWanted(), false); });
  PrimaryButton(panel, Upper(Key::Ok)).Bottom(0, 100).OnClick(BIND(form, FormCheat, OK));

  AddDevEntry(scene, "Cheats", BIND(form, FormCheat, Open));
  AddDevEntry(scene, "Gallery", [] { Scenes::Load(kGalleryScene); });
}

}  // namespace dusk
