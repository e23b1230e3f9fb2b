/*
 * Ties the profile's properties to their storage keys, starting values and ranges, and fills them
 * from the settings store when the scene starts. Some keys are fixed, while those of `Mirrored`
 * properties are worked out on demand from the selected hero or chapter, so the hero and chapter
 * have to be settled before the levels are loaded. `Start` follows that order, and `GetDataChar`
 * and `SetDataChar` keep to it for the hero. The remaining methods look up prices, names and costs
 * in lists set by the scene, and reach numbered properties by position.
 */
#include "profile/config_manager.h"

#include <array>

#include "core/scene/load_scene_manager.h"
#include "core/scene/singleton.h"
#include "core/settings/data_manager.h"
#include "core/util/format.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "profile/records/level_factory.h"
#include "profile/text/tr.h"
#include "profile/top_bar_refresh.h"
#include "profile/ui_constant.h"
#include "screens/ui_manager.h"

namespace dusk {
namespace {

namespace keys = UIConstant::GlobalData;

constexpr std::string_view kFirstLoadKey = "isFirstLoad";
constexpr int kStartingGold = 500;
constexpr int kStartingGems = 10;
constexpr int kStartingRareCapsules = 1;
constexpr int kDailyVideoLimit = 20;
constexpr IntRange kNotNegative{.min = 0};
// One below the first teammate position, so the range of `KiSelectedTarok` starts here and not at
// 0.
constexpr int kNoTeammate = -1;

// Returns a copy, so the result does not depend on the list living on. `std::ssize` is signed,
// which keeps the comparison with a negative position correct.
template <class T>
T EntryOrDefault(const std::vector<T>& list, int position) {
  return position >= 0 && position < std::ssize(list) ? list[position] : T{};
}

// Collects the addresses of its arguments, so the reference returned is to the caller's own
// property and outlives the temporary array. `at` throws when the position is too large, and a
// negative one turns into a huge unsigned index and throws as well. The arguments must share one
// type.
template <class T, class... Rest>
T& Nth(int position, T& first, Rest&... rest) {
  return *std::array{&first, &rest...}.at(position);
}

}  // namespace

// Members are built in the order in which the class declares them, not in the order of this list.
// `IndexHero` and `ChapterCurrent` are declared ahead of the slots that read them, and should stay
// there.
ConfigManager::ConfigManager()
    : Gold(keys::key_gold, kStartingGold, kNotNegative, [] { RefreshTopBar(Balance::Coins); }),
      Gem(keys::key_gem, kStartingGems, kNotNegative, [] { RefreshTopBar(Balance::Gems); }),
      Beans("beans", 0, kNotNegative, [] { RefreshTopBar(Balance::Beans); }),
      HPBooster("amountOfBooster1", 0, kNotNegative),
      DMGBooster("amountOfBooster2", 0, kNotNegative),
      CapsuleNormal("NumberNormalCapsule", 0, kNotNegative),
      CapsuleRare("NumberRareCapsule", kStartingRareCapsules, kNotNegative),
      IndexHero(keys::idChar, 1, IntRange{1, kPlayableHeroCount}),
      LvChar([this] {
        // Worked out from the hero selected at the time of the call, so the same property stands
        // for another stored value once `IndexHero` changes.
        return Mirrored::Slot{DataManager::LevelCharacterKey(IndexHero), DataManager::LevelCharacterRange(IndexHero)};
      }),
      UnlockTransform([this] { return Mirrored::Slot{DataManager::UnlockTransformKey(IndexHero)}; }),
      ChapterCurrent(keys::chapterCurrent, 0, IntRange{0, kPlayableHeroCount - 1}),
      LevelCurrent([this] { return ChapterSlot(keys::levelCurrent); }),
      LevelSelected([this] { return ChapterSlot("level_selected_"); }),
      LevelPre([this] { return ChapterSlot(keys::levelPre); }),
      LevelMax([this] {
        // Kept by hero, where the other three levels are kept by chapter. With hero 2 selected and
        // chapter 0 current, this is "levelmax2", while the others end in "0".
        return Mirrored::Slot{LevelMaxKey(IndexHero), StoryLevelRange(IndexHero)};
      }),
      CountMatch("countmatch"),
      CountMatchWin("countmatchwin"),
      CountMatchLose("countmatchlose"),
      KiSelectedTarok("ki_selected_Tarok", kNoTeammate, IntRange{kNoTeammate, kTeammateCount - 1}),
      OpenKi1_Tarok("openKi1_Tarok"),
      OpenKi2_Tarok("openKi2_Tarok"),
      OpenKi3_Tarok("openKi3_Tarok"),
      OpenKi4_Tarok("openKi4_Tarok"),
      OpenKi5_Tarok("openKi5_Tarok"),
      OpenKi6_Tarok("openKi6_Tarok"),
      BoughtPack1(keys::first_purDone),
      BoughtPack2(keys::great_purDone),
      BoughtPack3(keys::ultra_purDone),
      BoughtPack4(keys::incre_purDone),
      BoughtPack5(keys::unble_purDone),
      BoughtPack6(keys::invin_purDone),
      BoughtPack7(keys::per_purDone),
      OpenedPack1(keys::opened_pack1),
      OpenedPack2(keys::opened_pack2),
      OpenedPack3(keys::opened_pack3),
      CountMatchLoseShowPack1(keys::countLosePack1),
      CountMatchLoseShowPack2(keys::countLosePack2),
      CountMatchLoseShowPack3(keys::countLosePack3),
      UnlockPackBeginner("unlockpackBeginner"),
      UnlockPackMaster("unlockpackMaster"),
      IapDouble("iap_double"),
      VideoNumberWatched("VideoNumberWatched"),
      VideoNumberWatchOnDay("VideoNumberWatchOnDay", kDailyVideoLimit),
      IsBox1Open("Box1Open"),
      IsBox2Open("Box2Open"),
      IsBox3Open("Box3Open"),
      IsBox4Open("Box4Open"),
      Vip(keys::key_VipCurrent, 0, IntRange{0, kTopVip}),
      FreeRemovedown([] { return Mirrored::Slot{"freeRemoveDown"}; }),
      IsHackWin("isHackWin"),
      indexOpenMenu("indexOpenMenu") {}

void ConfigManager::Awake() { KeepFirstInstance(instance, this); }

void ConfigManager::Start() {
  if (Prefs::GetInt(kFirstLoadKey) != 0) {
    GetDataChar();
    // A game ended while the hero shop showed a hero that is not owned leaves it stored.
    KeepOwnedHeroSelected();
  } else {
    // A first launch has nothing to load, so the starting hero is written instead. The flag comes
    // after it, so a launch cut short in between starts over.
    SetDataChar(static_cast<int>(Hero::Tarok), 1, 1);
    Prefs::SetInt(kFirstLoadKey, 1);
  }
  // A profile can be made again within one session, and its `Start` runs again. The check keeps
  // the count of losses through that and clears it at launch.
  const bool isJustLaunched = !LoadSceneManager::current;
  if (isJustLaunched) CountMatchLose = 0;

  // The chapter goes first, since the slots of the current, selected and previous level are built
  // from it. `LevelMax` depends on the hero instead, which is settled above.
  ChapterCurrent.Load();
  for (Mirrored* level : {&LevelCurrent, &LevelSelected, &LevelPre, &LevelMax}) level->Load();
  // The furthest level may not lag behind the current one. With 30 levels, a current level of 12
  // lifts a stored 9 to 12; with 10 levels the clamp stops it at 9.
  if (LevelMax < LevelCurrent) LevelMax = StoryLevelRange(IndexHero).Clamp(LevelCurrent);

  // clang-format off
  for (Stored<int>* value : {
           &UnlockPackBeginner, &UnlockPackMaster, &CountMatch, &CountMatchWin, &CountMatchLose, &IsHackWin,
           &HPBooster, &DMGBooster, &OpenedPack1, &OpenedPack2, &OpenedPack3,
           &BoughtPack1, &BoughtPack2, &BoughtPack3, &BoughtPack4, &BoughtPack5, &BoughtPack6, &BoughtPack7,
           &CountMatchLoseShowPack1, &CountMatchLoseShowPack2, &CountMatchLoseShowPack3, &KiSelectedTarok,
           &OpenKi1_Tarok, &OpenKi2_Tarok, &OpenKi3_Tarok, &OpenKi4_Tarok, &OpenKi5_Tarok, &OpenKi6_Tarok,
           &indexOpenMenu, &Gold, &Gem, &Beans, &Vip}) {
    value->Load();
  }
  // clang-format on
}

// Heroes count from 1 and chapters from 0, hence the subtraction. 30 levels give 0 to 29, and a
// chapter without levels gives 0 to 0, not an upper bound of -1.
IntRange ConfigManager::StoryLevelRange(int hero) {
  const int levels = LevelFactory::LevelCount(LevelFactory::Document(), hero - 1);
  return {0, std::max(0, levels - 1)};
}

std::string ConfigManager::LevelMaxKey(int hero) { return "levelmax" + std::to_string(hero); }

// Reads the store directly, so it can answer for a hero that is not selected, without touching
// `LevelMax`.
int ConfigManager::StoredLevelMax(int hero) { return StoryLevelRange(hero).Clamp(Prefs::GetInt(LevelMaxKey(hero))); }

// The key takes the chapter as it is and the range takes the hero's number, one higher: chapter 2
// has keys ending in "2" and the levels of hero 3.
Mirrored::Slot ConfigManager::ChapterSlot(std::string_view prefix) const {
  return {std::string(prefix) + std::to_string(ChapterCurrent), StoryLevelRange(ChapterCurrent + 1)};
}

// The hero must be loaded first, because the other two look under keys made from it.
void ConfigManager::GetDataChar() {
  IndexHero.Load();
  LvChar.Load();
  UnlockTransform.Load();
}

void ConfigManager::KeepOwnedHeroSelected() {
  if (UIManager::IsHeroOwned(IndexHero)) return;
  // This changes the hero alone; the level and ownership in memory are still those of the former
  // hero until the reload below.
  IndexHero = static_cast<int>(Hero::Tarok);
  GetDataChar();
}

void ConfigManager::SetDataChar(int idChar, int lv, int unlockTrans) {
  // Has to come first: the two assignments after it are written under the keys of the hero
  // selected here.
  IndexHero = idChar;
  LvChar = lv;
  UnlockTransform = unlockTrans;
}

// Spending 500 from 300 leaves 0. A number of -50 counts as 0, so the balance stays at 300.
void ConfigManager::Spend(Stored<int>& balance, int number) { balance = std::max(0, balance - std::max(0, number)); }

// Searches from the back, so the last entry wins if a hero is listed twice.
HeroPrice ConfigManager::GetHeroPrice(Hero hero) const {
  const auto found = std::ranges::find(lstHeroPrice.rbegin(), lstHeroPrice.rend(), hero, &HeroPrice::Type);
  return found != lstHeroPrice.rend() ? *found : HeroPrice{};
}

// Goes by place in the list and does not look at `Type`, so the list must hold Oltar's price first
// and Brask's second.
HeroPrice ConfigManager::GetHeroPrice(int idHero) const {
  switch (static_cast<Hero>(idHero)) {
    case Hero::Oltar: return EntryOrDefault(lstHeroPrice, 0);
    case Hero::Brask: return EntryOrDefault(lstHeroPrice, 1);
    default: return {};
  }
}

std::string ConfigManager::GetHeroName(Hero type) const {
  return type >= Hero::Tarok && type <= Hero::Sefir ? GetHeroName(static_cast<int>(type) - 1) : std::string();
}

std::string ConfigManager::GetHeroName(int position) const { return EntryOrDefault(lstHeroName, position); }

std::string ConfigManager::GetPetName(int idPet) const { return EntryOrDefault(lstPetName, idPet); }

const std::vector<int>& ConfigManager::CostsOf(Hero hero) const {
  // The result is a reference, so the empty list has to outlive the call.
  static const std::vector<int> kNoCosts;
  switch (hero) {
    case Hero::Tarok: return lstCostTarok;
    case Hero::Morrin: return lstCostMorrin;
    case Hero::Oltar: return lstCostOltar;
    case Hero::Brask: return lstCostBrask;
    default: return kNoCosts;
  }
}

std::string ConfigManager::GetHeroPower(Hero type, int lvl) const {
  const std::vector<int>& costs = CostsOf(type);
  // Must precede the clamp: an empty list would give an upper bound of -1, below the lower one,
  // and there would be no entry to read.
  if (costs.empty()) return {};
  // Held in 64 bits because the product with `kPowerPerCoin` would overflow an `int` above some
  // 4.7 million coins. A cost of 2000 gives 900000.
  const std::int64_t cost = costs[std::clamp(lvl, 0, static_cast<int>(costs.size()) - 1)];
  return Tr(Key::Power) + ": " + Utils::ConvertToMoneyString(cost * kPowerPerCoin);
}

void ConfigManager::SetMapMenu(int id) {
  const std::string picture = "Background/bg_" + std::to_string(id);
  // Leaves the present picture in place when there is none for this id.
  if (!Sprite::Exists(picture)) return;
  if (!bg_) {
    if (const Ref<Object> backdrop = Object::Find("Background_bg")) bg_ = backdrop->Get<Image>();
  }
  if (bg_) bg_->sprite = Sprite(picture);
}

void ConfigManager::SetPercent_RwGem(int percent) {
  percent_RwGem = percent;
  // The key holds the selected level, such as "rwGem_3_" for level 3, so `LevelSelected` must be
  // set before this is called.
  Prefs::SetInt("rwGem_" + std::to_string(LevelSelected) + '_', percent);
}

Stored<int>& ConfigManager::OpenKi(int position) {
  return Nth(position, OpenKi1_Tarok, OpenKi2_Tarok, OpenKi3_Tarok, OpenKi4_Tarok, OpenKi5_Tarok, OpenKi6_Tarok);
}

Stored<int>& ConfigManager::BoughtPack(int position) {
  return Nth(position, BoughtPack1, BoughtPack2, BoughtPack3, BoughtPack4, BoughtPack5, BoughtPack6, BoughtPack7);
}

// Covers the first three packs, so position 3 throws here although `BoughtPack` accepts it.
Stored<int>& ConfigManager::OpenedPack(int position) { return Nth(position, OpenedPack1, OpenedPack2, OpenedPack3); }

Stored<int>& ConfigManager::CountMatchLoseShowPack(int position) {
  return Nth(position, CountMatchLoseShowPack1, CountMatchLoseShowPack2, CountMatchLoseShowPack3);
}

Stored<bool>& ConfigManager::IsBoxOpen(int position) {
  return Nth(position, IsBox1Open, IsBox2Open, IsBox3Open, IsBox4Open);
}

}  // namespace dusk
