/*
 * Builds the achievements from their resource and marks those that a hero's rise has earned. The
 * position of a record is what ties things together: it selects the text, goes into the stored
 * flags and is what the factory's Position names, so the records must keep their order. Setting a
 * flag in a temporary list is enough, because the lists are rebuilt from the store.
 */
#include "rewards/missions/achievement_data.h"

#include <array>

#include "engine/data/resources.h"
#include "engine/scene/object.h"
#include "profile/text/tr.h"

namespace dusk {
namespace {

constexpr std::array kTexts{
    Key::FirstWinInStoryPlay,  Key::UnlockFirstLevelPallo, Key::UnlockLevel5Pallo,       Key::UnlockLevel10Pallo,
    Key::UnlockLevel15Pallo,   Key::UnlockLevel20Pallo,    Key::UnlockFirstLevelMorrina, Key::UnlockLevel5Morrina,
    Key::UnlockLevel10Morrina, Key::UnlockLevel15Morrina,  Key::UnlockLevel20Morrina,    Key::CompletePalloStoryMode,
};

constexpr int kLevelsPerAchievement = 5;
constexpr int kLevelAchievementsPerHero = 4;

std::string GetStrInfor(int position) {
  // Records past the twelfth get an empty text instead of reading beyond the table.
  if (position >= std::ssize(kTexts)) return {};
  const std::string text = Tr(kTexts[position]);
  return position == AchievementFactory::kTarokStoryComplete ? text : Tr(Phrase("notices.exclaim"), text);
}

}  // namespace

std::vector<Achievement> AchievementFactory::LoadAchievementData(const Json& resource) {
  std::vector<Achievement> list;
  for (const Json& record : resource["achievement"].Elements()) {
    const int position = static_cast<int>(list.size());
    const int id = NumberIn(record, "id");
    list.push_back({.ID = id,
                    .IsRevaled = {"achievementReveal", position, id, NumberIn(record, "isRevealed")},
                    .IsClaimed = {"achievementClaim", position, id, NumberIn(record, "isClaimed")},
                    .StrInfor = GetStrInfor(position),
                    .GoldReward = NumberIn(record, "goldReward")});
  }
  return list;
}

std::vector<Achievement> AchievementFactory::RevealLevels(Hero hero, int from, int to) {
  // Only these two heroes have level achievements, and a level that stays or falls earns nothing.
  if (to <= from || (hero != Hero::Tarok && hero != Hero::Morrin)) return {};
  std::vector<Achievement> list = LoadAchievementData(Resources::LoadJson("achievement"));
  std::vector<Achievement> reached;
  for (int step = 0; step <= kLevelAchievementsPerHero; ++step) {
    // The player counts levels from 1.
    const int level = step * kLevelsPerAchievement - 1;
    // Step 0 is the purchase, due on any rise; steps 1 to 4 stand for stored levels 4, 9, 14 and
    // 19. A rise from 3 to 9 therefore marks steps 1 and 2, and step 0 too if it was still open.
    Achievement& achievement = list.at((hero == Hero::Tarok ? kTarokFirstLevel : kMorrinFirstLevel) + step);
    if (achievement.IsRevaled == 1 || (step > 0 && (level <= from || level > to))) continue;
    achievement.IsRevaled = 1;
    // Copied after the flag is set, so the caller receives it as already revealed.
    reached.push_back(achievement);
  }
  return reached;
}

void AchievementData::Awake() {
  // A later holder removes itself and leaves `instance` with the first.
  if (instance) return DestroyImmediate(Self());
  instance = this;
  Self()->KeepAcrossScenes();
}

std::vector<Achievement> AchievementData::lst() {
  ReloadData();
  return lstData_;
}

void AchievementData::ReloadData() {
  lstData_ = AchievementFactory::LoadAchievementData(Resources::LoadJson("achievement"));
}

}  // namespace dusk
