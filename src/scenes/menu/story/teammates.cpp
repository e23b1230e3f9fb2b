// The teammate picker: the one being looked at on the left, with what it gives, and all six on cards to the right.
#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "profile/config_manager.h"
#include "profile/teammate_bonus.h"
#include "scenes/menu/story/story.h"
#include "scenes/shared/guides.h"
#include "scenes/shared/redraw.h"
#include "screens/story/form_ki.h"
#include "screens/ui_manager.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;

// Previews are stacked: each one fills the same stage and starts hidden, so showing one means
// hiding the one before it.
Ref<Object> AddPreview(Ref<Object> stage, int id) {
  const auto preview = Group(stage).Fill().PopIn().Hidden();
  Figure(preview, fmt::format("friends/teammate_{}", id), 2.7f).At(0, 140);
  const auto column = Column(preview, 6).At(0, -220);
  const auto addLine = [&](Icon icon, Key name, const char* sign, int percent) {
    // A bonus of zero gets no line, so the column lists just what this teammate gives, without
    // gaps.
    if (percent == 0) return;
    const auto line = Group(column, 480, 58);
    Picture(line, icon, 50).Left(26);
    Label(line, name).Size(280, 54).AlignLeft().Left(70);
    Label(line, fmt::format("{}{}%", sign, percent), Style::Strong).Size(130, 54).AlignRight().Right(0).Tint(kGreen);
  };
  // The id indexes the table directly and must stay below kTeammateCount, as the loop in
  // AddTeammatePicker ensures.
  const TeammateBonus& bonus = kTeammateBonuses[id];
  // Shares are fractions: 0.15 reads "+15%", and anything that rounds to 0 drops its line. Health
  // and mana show the same share.
  addLine(Icon::Heart, Key::HP, "+", RoundToInt(bonus.share * 100));
  addLine(Icon::Ki, Key::Mana, "+", RoundToInt(bonus.share * 100));
  addLine(Icon::Ki, Key::RegenMP, "+", RoundToInt(bonus.regenShare * 100));
  // Already a whole percentage, so it is neither scaled nor given a plus sign.
  addLine(Icon::Shield, Key::ActiveShield, "", bonus.shieldPercent);
  return preview;
}

void AddCard(Ref<FormKi> form, Ref<Object> grid, int id) {
  // Cards pop in one after another: id 0 at once, id 5 after 0.2 seconds.
  const auto card = Card(grid, 316, 350).PopIn(0.04f * id).OnClick(BIND(form, FormKi, Select, id));
  form->lstObjectSlect.push_back(Picture(card, "ui/card_gold").Fill());
  form->lstPetName.push_back(Label(card, Style::Strong).Width(280).Top(0, 40));
  const auto portrait = Picture(card, fmt::format("portraits/friends/teammate_{}", id), 180).At(0, 20);
  const auto lock = Picture(card, Icon::Lock, 60).At(104, -34);
  // Any OpenKi value but 1 counts as locked. The lock reads the portrait's grey flag, so that flag
  // has to be set first.
  card.Add<Redraw>([=] {
    portrait->grey = ConfigManager::instance->OpenKi(id) != 1;
    lock.Hidden(!portrait->grey);
  });
  // A tap here calls SelectKi, while a tap elsewhere on the card calls Select. The caption starts
  // empty.
  const auto status =
      TextButton(card, Tone::Grey, {}).Size(276, 80).Bottom(0, 58).OnClick(BIND(form, FormKi, SelectKi, id));
  form->lst_ImgSttKi.push_back(status.Face());
  form->lst_TxtSttKi.push_back(status.Caption());
}

}  // namespace

void AddTeammatePicker(const MenuScene& scene) {
  const auto root = Page(scene.screens, "FormKi").Hidden();
  const auto form = scene.ui->formKi = root.Add<FormKi>();
  Backdrop(root, "Background/bg_1")->raycastTarget = true;
  const auto panel = Dialog(root, Upper(Key::Teammate), 1740, 860).At(0, -80);

  const auto stage = Inset(panel, 600, 724).At(-520, -24);
  Rays(stage, 480, kTeal).At(0, 130);
  const auto grid = Grid(panel, 3, 24).At(320, -24);
  // Ids run upwards from 0 and each pass appends once to every list, so an index in any of the
  // form's lists is the teammate's id.
  for (int id = 0; id < kTeammateCount; ++id) {
    form->lst_objTeam.push_back(AddPreview(stage, id));
    AddCard(form, grid, id);
  }
  form->lst_SprStt_Btn = {Sprite("ui/button_gold"), Sprite("ui/button_teal"), Sprite("ui/button_grey")};
  form->arrColor = {kCream, kWhite, kCream};
  form->ASTibbs = root.Add<AudioSource>();
  form->ASTibbs->clip = "sound/teammate_call";
  // Built in the popup layer and not under this page, so it has a parent of its own.
  form->formGuide = BuildTeammateGuide(scene.popups);
}

}  // namespace dusk
