// What the code asks for by name or by number must be among the assets, and the tables must keep to the values on which
// all screens agree. Most of these faults would show only on a screen or at a level that no script reaches.
#include <fmt/format.h>

#include <filesystem>
#include <regex>
#include <set>

#include "core/settings/data_manager.h"
#include "engine/anim/rig.h"
#include "engine/data/resources.h"
#include "engine/render/sprite.h"
#include "profile/config_manager.h"
#include "rewards/vip/vip_page.h"
#include "scenes/shared/heroes/hero_looks.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;

using ContentTest = EngineTest;

TEST_F(ContentTest, EveryPictureRigAndClipThatTheCodeNamesExists) {
  std::set<std::string> folders{"sound", "music"};
  for (const auto& [name, sprite] : Resources::ReadJsonFile("art/index.json")["sprites"].Members()) {
    folders.insert(name.substr(0, name.find('/')));
  }
  // Only whole names: one that ends in '_' or '/', or is added to, is completed while the game runs.
  const std::regex literal(R"re("((\w+)/[\w/]*[A-Za-z0-9])"(?! \+))re");
  for (const fs::path& file : fs::recursive_directory_iterator(DUSK_SOURCE_DIR "/src")) {
    std::istringstream source(ReadFile(file).value_or(""));
    for (std::string line; std::getline(source, line);) {
      if (line.starts_with('#') || line.find('"') == line.npos || line.find("// ") < line.find('"')) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match) {
        const std::string name = (*match)[1];
        if (!folders.contains((*match)[2])) continue;
        EXPECT_TRUE(Sprite::Exists(name) || Resources::Exists(name + ".wav") || Resources::Exists(name + ".ogg") ||
                    Resources::Exists("rigs/" + name + ".json"))
            << file.filename() << " names " << name;
      }
    }
  }
}

// A rig that names a missing picture or bone logs an error, which fails the test.
TEST_F(ContentTest, EveryRigLoads) {
  const fs::path root = Resources::Path("rigs");
  for (const fs::path& file : fs::recursive_directory_iterator(root)) {
    if (file.extension() == ".json") Rig::Load(file.lexically_relative(root).replace_extension().string());
  }
}

TEST_F(ContentTest, EveryHeroHasAPortraitForEachLevelAndASkillForEachAction) {
  for (const HeroLook& look : kHeroLooks) {
    SCOPED_TRACE(look.art);
    EXPECT_TRUE(Sprite::Exists(look.Mask()));
    for (int level = 0; level <= DataManager::LevelCharacterRange(look.hero).max; ++level) {
      EXPECT_TRUE(Sprite::Exists(look.Portrait(level))) << level;
    }
    const Json skills = Resources::LoadJson("datagame")["character"][look.hero]["skill"];
    ASSERT_EQ(skills.Count(), 6);
    for (int slot = 0; slot < skills.Count(); ++slot) {
      EXPECT_EQ(skills[slot]["id"].Int(), slot);
      EXPECT_GT(skills[slot]["dame"].Int(), 0) << "a fraction reads 0";
    }
    EXPECT_EQ(skills[0]["multimana"].Float(), 1) << "the first special would cost other than what its button asks";
  }
}

TEST_F(ContentTest, DailyTasksShowTheCurrencyThatTheyPay) {
  for (const Json& task : Resources::LoadJson("dailyreward")["dailyreward"].Elements()) {
    const int amount = task["giftreward"].Int();
    EXPECT_TRUE((amount > 0 && amount < 50) || amount >= 100) << amount;
  }
}

TEST_F(ContentTest, EveryVipPageCanBeCompleted) {
  const Json pages = Resources::LoadJson("vip")["vip"];
  ASSERT_EQ(pages.Count(), ConfigManager::kTopVip);
  for (int page = 0; page < pages.Count(); ++page) {
    SCOPED_TRACE(page);
    for (const Json& mission : pages[page]["mission"].Elements()) {
      const int type = mission["typemission"].Int(), target = mission["valuemax"].Int();
      EXPECT_TRUE(type != VipMission::kVideos || target <= 10) << "the count of videos stops at 10";
      EXPECT_TRUE(type != VipMission::kVipLevel || target == page);
      EXPECT_TRUE(type != VipMission::kTarokLevel || target < DataManager::LevelCharacterRange(1).max);
    }
  }
}

}  // namespace
}  // namespace dusk
