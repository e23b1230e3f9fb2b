// How the screens of both scenes show each playable hero.
#pragma once

#include <array>
#include <string>

#include "core/settings/data_manager.h"
#include "profile/config_manager.h"
#include "screens/ui_manager.h"
#include "widgets/theme.h"

namespace dusk {

struct HeroLook {
  int hero;
  const char* art;
  Color light;

  std::string Rig() const { return std::string("heroes/") + art; }
  // At the transformation level that the player has reached.
  std::string Skin() const { return "asc_" + Level(); }
  std::string Portrait() const { return Picture(Level()); }
  std::string Portrait(int level) const { return Picture(std::to_string(level)); }
  std::string Mask() const { return Picture("mask"); }
  std::string Picture(const std::string& which) const { return std::string("portraits/heroes/") + art + "_" + which; }
  std::string Level() const { return std::to_string(DataManager::GetLevelCharacter(hero)); }
  // Story levels as the player counts them; a hero that is not owned has reached none.
  int LevelCount() const { return ConfigManager::StoryLevelRange(hero).max + 1; }
  int LevelReached() const { return UIManager::IsHeroOwned(hero) ? ConfigManager::StoredLevelMax(hero) + 1 : 0; }
};

inline constexpr std::array kHeroLooks{
    HeroLook{1, "tarok", kit::kTeal},
    HeroLook{2, "morrin", kit::kRose},
    HeroLook{3, "oltar", kit::kGreen},
    HeroLook{4, "brask", kit::kBlue},
};

inline const HeroLook& LooksOf(Hero hero) { return kHeroLooks.at(static_cast<int>(hero) - 1); }

}  // namespace dusk
