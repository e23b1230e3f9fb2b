// The leaderboard: the heroes, ranked by the furthest level of their stories.
#include <algorithm>

#include "profile/config_manager.h"
#include "scenes/menu/shell/shell.h"
#include "scenes/shared/heroes/hero_looks.h"
#include "scenes/shared/redraw.h"
#include "screens/home/form_leader_board.h"
#include "screens/motion/move_groups.h"
#include "screens/ui_manager.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

// Builds the leaderboard with one row for each entry of the hero table. A row belongs to a rank
// and not to a hero: at each redraw it sorts the heroes, takes the one at its rank and fills in
// the portrait, name, bar and level. No ranking is stored, so there is none to refresh when a
// level changes.
constexpr std::array kMedals{kGold, kCream, kEmber, kEdge};

HeroLook HeroAtRank(int rank) {
  auto looks = kHeroLooks;
  // Sorts a copy, highest level first. Ties keep the table's order: levels 3, 7, 7, 0 put entries
  // 1, 2, 0, 3 in ranks 0 to 3.
  std::ranges::stable_sort(looks, std::greater{}, &HeroLook::LevelReached);
  return looks[rank];
}

void AddRank(Ref<Object> panel, int rank) {
  const auto row = Card(panel, 1080, 156).Skin(rank == 0 ? "ui/card_gold" : "ui/card_light").Top(0, 172 + 168.f * rank);
  // The rank is the index, so kMedals needs at least as many colours as there are heroes.
  Label(Picture(row, "ui/circle", 84).Tint(kMedals[rank]).Left(76, 2), std::to_string(rank + 1), Style::Heading).Fill();
  const auto portrait = Picture(row, {}, 128).Left(204, 2);
  const auto name = Label(row, Style::Heading).Width(480).AlignLeft().Left(296, 30);
  const auto progress = ProgressBar(row, 500, 30).Left(546, -30);
  Label(row, Key::Level, Style::Small).Width(220).Right(140, 42).Tint(kMuted);
  const auto level = Label(row, Style::Title).Width(220).Right(140, -16).Tint(kGold);
  const auto lock = Picture(row, Icon::Lock, 68).Right(140, -16);

  row.Add<Redraw>([=] {
    const HeroLook look = HeroAtRank(rank);
    const int reached = look.LevelReached();
    portrait.Skin(look.Portrait())->grey = reached == 0;
    name->text = ConfigManager::instance->GetHeroName(static_cast<Hero>(look.hero));
    // The cast keeps the fraction: 12 levels of 40 give 0.3, where whole numbers would give 0.
    progress.Tint(look.light)->fillAmount = static_cast<float>(reached) / look.LevelCount();
    // The number and the lock share one place, and just one shows: the lock at 0, the number from
    // 1 up.
    level.Hidden(reached == 0)->text = std::to_string(reached);
    lock.Hidden(reached > 0);
  });
}

}  // namespace

void AddLeaderBoard(const MenuScene& scene) {
  const auto root = Modal(scene.popups, "FormLeaderBoard").Hidden();
  const auto form = scene.ui->formLeaderBoard = root.Add<FormLeaderBoard>();
  form->isSet = true;
  const auto holder = Group(root, 1180, 920).At(0, -20);
  const auto panel = Dialog(holder, Phrase("menu.leaderboard"), 1180, 810, BIND(form, FormLeaderBoard, CloseForm));
  for (int rank = 0; rank < std::ssize(kHeroLooks); ++rank) AddRank(panel, rank);
  form->animBottom = root.Add<GeAnimBottom>();
  form->animBottom->lstAnim = {holder.Add<PanelMover>(PanelMover::Edge::Bottom)};
}

}  // namespace dusk
