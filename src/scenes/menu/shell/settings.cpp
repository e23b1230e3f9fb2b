// The settings panel and the update notes.
#include "scenes/menu/shell/shell.h"
#include "screens/developer/developer_mode.h"
#include "screens/home/form_home.h"
#include "screens/settings/popup_paper.h"
#include "screens/settings/ui_setting.h"
#include "screens/ui_manager.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

// Each in its own tongue, in the order of `LanguageChoose`.
const std::vector<std::string> kLanguages{"English", "Tiếng Việt", "Português", "Español", "日本語", "Italiano"};

// Rows are 128 high and 144 apart, which leaves 16 between them: index 0 lies at 164, 1 at 308 and
// 2 at 452. The row is returned so that the caller can put its control at the right-hand end.
Ref<Object> AddRow(Ref<Object> panel, int index, Icon icon, const Words& words) {
  const auto row = Inset(panel, 860, 128).Top(0, 164 + 144.f * index);
  Picture(row, icon, 80).Left(70);
  Label(row, words, Style::Heading).Width(290).AlignLeft().Left(134);
  return row;
}

// Builds both faces of a switch in the same place and writes them into the caller's two
// references, which are the form's own fields. One hit area serves both faces, so a tap runs the
// same action whichever is showing. Neither face is hidden here; that is left to the holder of the
// references.
void AddSwitch(Ref<Object> row, Action toggle, Ref<Object>& on, Ref<Object>& off) {
  const auto area = HitArea(row).Right(190).Size(340, 110).OnClick(std::move(toggle));
  // Capturing by reference is enough, because the lambda is used only inside this call.
  const auto state = [&](const char* picture, Key word, Color color) {
    const auto group = Group(area).Fill();
    Picture(group, picture).Right(84);
    Label(group, Upper(word), Style::Strong).Width(160).AlignRight().Right(176).Tint(color);
    return group;
  };
  on = state("ui/toggle_on", Key::On, kTeal);
  off = state("ui/toggle_off", Key::Off, kMuted);
}

// Taps on the version, and then one on the title, switch developer mode.
void AddDeveloperTaps(Ref<Object> version, Ref<Object> title) {
  const Ref<KS_DevControl> control = FindDeveloperMode();
  // The labels take no taps unless developer mode has been built, so AddDeveloperMode has to run
  // before the settings are added.
  if (!control) return;
  HitArea(version).OnClick(BIND(control, KS_DevControl, GotoDevMode)).Self()->tag = "DevTool";
  HitArea(title).OnClick(BIND(control, KS_DevControl, changFlag)).Self()->tag = "DevTool";
}

}  // namespace

void AddSettings(const MenuScene& scene) {
  const auto root = Modal(scene.popups, "UISetting").Hidden();
  // The form is kept in FormHome and not in the UI manager, so AddHome must have run first.
  const auto form = scene.ui->formHome->UISetting = root.Add<UISetting>();
  const auto panel = Dialog(root, Key::Setting, 960, 640, BIND(form, UISetting, _CloseClick)).At(0, 70);

  form->myDropdown = ChoiceBox(AddRow(panel, 0, Icon::Language, Phrase("menu.language")), kLanguages, 390)
                         .Right(225)
                         .OnChange(BIND(form, UISetting, _OnChangeLanguageClick));
  AddSwitch(AddRow(panel, 1, Icon::Music, Key::Music), BIND(form, UISetting, _MusicClick), form->objMusicOn,
            form->objMusicOff);
  AddSwitch(AddRow(panel, 2, Icon::Sound, Key::Sound), BIND(form, UISetting, _SoundClick), form->objSoundOn,
            form->objSoundOff);
  form->txtVersion = Label(panel, Style::Small).Width(300).Bottom(0, 70).Tint(kMuted);
  // Comes last because it needs the version label, which is made just above.
  AddDeveloperTaps(form->txtVersion->Self(), panel.Caption());
}

// Each call builds another popup, and the returned reference is the one handle given out, so the
// caller has to keep it in order to open the notes. The labels are made without text and stored in
// the popup's fields.
Ref<PopupPaper> BuildUpdateNotes(Ref<Object> parent) {
  const auto root = Modal(parent, "PopupPaper").Hidden();
  const auto notes = root.Add<PopupPaper>();
  const auto panel = Dialog(root, {}, 1200, 900).At(0, -20).CaptionInto(notes->txt_labelUpdate);
  notes->txt_Caption = Label(panel, Style::Title).Width(1060).Top(0, 124).Tint(kGold);
  notes->txt_Title = Label(panel).Size(1060, 84).Top(0, 206);
  notes->txt_CaptionNew = Label(panel, Style::Strong).Width(1060).AlignLeft().TopLeft(70, 284).Tint(kTeal);

  // Rows are 104 high and 114 apart, so the three lie at 372, 486 and 600. The label is returned
  // instead of the row, because the popup needs the text.
  const auto item = [panel](int index, Icon icon) {
    const auto row = Inset(panel, 1080, 104).Top(0, 372 + 114.f * index);
    Picture(row, icon, 76).Left(64);
    return Label(row).FontSize(31).Fill(126, 8, 24, 8).AlignLeft();
  };
  notes->txt_TitleNew1 = item(0, Icon::Hero);
  notes->txt_TitleNew2 = item(1, Icon::Map);
  notes->txt_TitleNew3 = item(2, Icon::Gift);
  notes->txt_TitleEnd = Label(panel).Width(1060).Bottom(0, 204).Tint(kMuted);
  PrimaryButton(panel, {}).Bottom(0, 102).CaptionInto(notes->txtNext).OnClick(BIND(notes, PopupPaper, Close));
  return notes;
}

}  // namespace dusk
