// How GameView builds a fight from "datagame" and "leveldata".
#include <array>

#include "core/settings/data_manager.h"
#include "core/util/parse.h"
#include "engine/anim/skeleton.h"
#include "engine/data/resources.h"
#include "engine/data/text_case.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "fighters/companions/team_mate.h"
#include "fighters/enemy/enemy_id.h"
#include "fighters/enemy/enemy_view.h"
#include "fighters/hero/player_view.h"
#include "fighters/skills/action_skill.h"
#include "fighters/skills/type_skill.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/health_enemy_manager.h"
#include "profile/config_manager.h"
#include "profile/records/level_factory.h"
#include "profile/teammate_bonus.h"
#include "profile/text/tr.h"

namespace dusk {
namespace {

constexpr float kTopVipShare = 0.1f;
constexpr float kBoosterShare = 0.2f;
constexpr float kLateHeroFactor = 4;  // Oltar and Brask start out stronger.
constexpr int kWalkInDelaySeconds = 2;
constexpr float kOpeningShieldSeconds = 2;
constexpr float kBonusLineSeconds = 7;

// The one percentage serves both health and mana, as CheckTeammate raises both by the same share.
// A share of 0.15 reads as +15%. Regeneration is left out when it rounds to 0, as 0.004 does.
std::string BonusLine(const TeammateBonus& bonus) {
  const int percent = RoundToInt(bonus.share * 100);
  std::string line = fmt::format("{}: {} +{}% {}, +{}% {}", ToUpper(Tr(Key::Teammate)), Tr(Key::Bonus), percent,
                                 Tr(Key::HP), percent, Tr(Key::Mana));
  // The regeneration that the fight gives, as the picker tells it.
  if (const int regen = RoundToInt(bonus.regenShare * 100); regen > 0) {
    line += fmt::format(", +{}% {}", regen, Tr(Key::RegenMP));
  }
  if (bonus.shieldPercent > 0) line += fmt::format(", {}% {}", bonus.shieldPercent, Tr(Key::ActiveShield));
  return line;
}

using namespace EnemyId;

// Stands for any level in a row of kRivalSkins. Such a row has to come after the exact levels of
// the same pair, or it would hide them.
constexpr int kAnyLevel = -1;

struct RivalSkin {
  Hero hero;
  int enemy;
  int level;
  const char* skin;
};

// The first row that fits holds.
constexpr RivalSkin kRivalSkins[] = {
    {Hero::Tarok, kRivalMorrin, 30, "asc_5"},  {Hero::Morrin, kRivalTarok, 4, "asc_2"},
    {Hero::Morrin, kRivalTarok, 19, "asc_4"},  {Hero::Morrin, kRivalTarok, 22, "asc_3"},
    {Hero::Morrin, kRivalTarok, 30, "asc_5"},  {Hero::Morrin, kRivalTarok, 35, "asc_6"},
    {Hero::Morrin, kRivalTarok, 40, "asc_10"}, {Hero::Morrin, kRivalTarok, 41, "asc_12"},
    {Hero::Morrin, kRivalTarok, 42, "asc_14"}, {Hero::Morrin, kRivalTarok, kAnyLevel, "asc_1"},
};

// Morrin against kRivalTarok at level 19 passes over the row for level 4 and gets asc_4; level 20
// has no row of its own and falls through to asc_1. Where no row fits, as for Tarok at a level
// other than 30, the skeleton keeps the skin it has.
void DressRival(Skeleton& skeleton, Hero hero, int enemy, int level) {
  for (const RivalSkin& row : kRivalSkins) {
    if (row.hero != hero || row.enemy != enemy || (row.level != level && row.level != kAnyLevel)) continue;
    skeleton.initialSkinName = row.skin;
    return skeleton.SetSkin(row.skin);
  }
}

int IntOf(const Json& value) { return Utils::GetInt(value.Text()); }

}  // namespace

// The hero has to come before the level: CreatePlayer loads jsonvale, from which CreateEnemy takes
// names and skills, and sets character.id, by which DressRival picks a skin. FindManagers is
// called here as well as in Start, so the build does not depend on Start having run.
void GameView::GameStart() {
  FindManagers();
  CreatePlayer(configManager->IndexHero);
  gameManager->SetNameChar(playerView->levelTransform + 1);
  CreateLevel(configManager->LevelSelected);
}

// The maxima grow in a fixed order: VIP and booster shares first, then the teammate's share, then
// the factor for late heroes. A base health of 1000 with both the top VIP and the booster gives
// 1300, a teammate share of 0.1 makes it 1430, and the factor of 4 makes it 5720.
void GameView::CreatePlayer(int idCharacter) {
  jsonvale = Resources::LoadJson("datagame");
  const Json entry = jsonvale["character"][idCharacter];
  character.id = idCharacter;
  character.name = entry["name"].Text();
  character.health = IntOf(entry["health"]);
  character.mana = IntOf(entry["mana"]);
  character.block = IntOf(entry["block"]);

  const auto health = static_cast<float>(character.health), mana = static_cast<float>(character.mana);
  const float vipBonus = configManager->Vip == ConfigManager::kTopVip ? health * kTopVipShare : 0;
  // Both shares are taken from the base health, so they add up and do not compound: 1000 + 100 +
  // 200.
  MaxHealth = health + vipBonus + (configManager->isUsingBooster1 ? health * kBoosterShare : 0);
  // The damage booster makes every hit of the match a fifth harder. Ki would not do: only the specials grow with it,
  // and the first transformation sets it to the health.
  MaxManaPL = mana + vipBonus;
  damageFactor = configManager->isUsingBooster2 ? 1 + kBoosterShare : 1;

  thePlayer = Pool::Spawn(lstHeroes_Pre.at(idCharacter), gameManager->posStartPlayer, obj_LstPlayer);
  playerView = thePlayer->Get<PlayerView>();
  // Needs playerView, for the place where the teammate stands and as the hero that it is started
  // with.
  CheckTeammate();
  if (idCharacter >= static_cast<int>(Hero::Oltar)) {
    Log::Debug("===================> Before: {}/ {}/ ==> factor={}", MaxHealth, MaxManaPL, kLateHeroFactor);
    MaxHealth *= kLateHeroFactor;
    MaxManaPL *= kLateHeroFactor;
    Log::Debug("===================> After: {}/ {}/ ==> factor={}", MaxHealth, MaxManaPL, kLateHeroFactor);
  }
  // Filled only now, because CheckTeammate sets Health and Mana before the late hero factor.
  // Without this, Oltar or Brask with a teammate would start at a quarter of the maximum.
  Health = MaxHealth;
  Mana = MaxManaPL;

  // The character is a member that outlives this call, so a second hero would otherwise add to the
  // first one's skills.
  character.lstSkill.clear();
  for (const Json& skill : entry["skill"].Elements()) {
    character.lstSkill.push_back(typesSkill->CreateSkill(character.id, IntOf(skill["id"])));
  }
  // The level in "datagame" is just a starting value. Once a level is stored for this hero, the
  // stored one holds.
  if (!Prefs::HasKey(DataManager::LevelCharacterKey(idCharacter))) {
    DataManager::SetLevelCharacter(idCharacter, IntOf(entry["level"]));
  }
  character.level = DataManager::GetLevelCharacter(idCharacter);

  if (isStarted) {
    // The lambda keeps its own reference to the hero, so the delayed call lowers the shield of the
    // hero that raised it, even if playerView has changed by then.
    const auto shield = [hero = playerView](bool isUp) {
      hero->isShield = isUp;
      hero->eff_khienbaove->SetActive(isUp);
    };
    shield(true);
    After(kOpeningShieldSeconds, [shield] { shield(false); });
  } else {
    const Vec3 home = gameManager->posCurrentPlayer;
    StartRoutine(gameManager->MoveObjectTodir(thePlayer, home, kWalkInDelaySeconds, GameManager::kHero));
  }
}

// A negative selection means no teammate and leaves the maxima alone. Otherwise the same index
// picks the template and the bonus, so lstPets has to follow the order of kTeammateBonuses.
void GameView::CheckTeammate() {
  kiSelected = configManager->KiSelectedTarok;
  if (kiSelected < 0) return;
  const Ref<TeamMate> teammate = Instantiate(lstPets.at(kiSelected), playerView->posPet->Position())->Get<TeamMate>();
  teammate->id = kiSelected;
  teammate->StartAttack(playerView);

  const TeammateBonus& bonus = kTeammateBonuses.at(kiSelected);
  // The maximum is raised first and then copied, so the hero gains the bonus in current health
  // too.
  Health = MaxHealth += MaxHealth * bonus.share;
  Mana = MaxManaPL += MaxManaPL * bonus.share;
  gameManager->moreRegenMP = bonus.regenShare;
  isShieldPet = bonus.shieldSeconds > 0;
  timeShowShieldPet = bonus.shieldSeconds;

  txtTitle->text = BonusLine(bonus);
  txtTitle->Self()->SetActive(true);
  After(kBonusLineSeconds, [this] { txtTitle->Self()->SetActive(false); });
}

// The level data gives each enemy's numbers and wave, while "datagame" gives its name and skills.
// Both are joined in levelData before AddEnemy uses them. The index runs on through all the waves
// and does not restart with each.
void GameView::CreateLevel(int level) {
  jsonvalueLevel = LevelFactory::Document();
  levelData = LevelFactory::LoadFight(jsonvalueLevel, level, configManager->ChapterCurrent);
  MaxWave = levelData.maxWave;
  soBoss = levelData.soBoss;
  firstBonusMatch = levelData.firstMatchBonus;

  int index = 0;
  for (Enemy& enemy : levelData.lstEnemy) {
    Enemy kind = CreateEnemy(enemy.id);
    enemy.name = std::move(kind.name);
    enemy.lstSkill = std::move(kind.lstSkill);
    AddEnemy(enemy, index++, level);
  }
  // Comes after the loop, since AddEnemy fills the sums that this reads. NextWave is not needed:
  // AddEnemy has already switched on the first wave's views and colliders.
  LoadWave(1);
}

// Sets no more than the id, name and skills, and needs jsonvale to be loaded.
Enemy GameView::CreateEnemy(int idEnemy) {
  const Json entry = jsonvale["levelEnemy"][idEnemy];
  Enemy enemy;
  enemy.id = idEnemy;
  enemy.name = entry["name"].Text();
  for (const Json& skill : entry["skill"].Elements()) {
    enemy.lstSkill.push_back(typesSkill->SkillEnemy(idEnemy, IntOf(skill["id"])));
  }
  return enemy;
}

// The object is built inactive and switched on once its view holds the enemy's data. Enemies of
// later waves are active too, but their view and collider stay off until NextWave.
void GameView::AddEnemy(const Enemy& enemy, int index, int level) {
  // The name from "datagame" is also the template's name, so changing one means changing the
  // other.
  const Ref<Object> object = Templates::Load("Pre_Enemy/" + enemy.name).BuildInactive(obj_LstEnemy);
  object->SetPosition(gameManager->PosStartEnemy);
  const Ref<EnemyView> view = object->Get<EnemyView>();
  view->enemy = enemy;
  view->indexInList = index;
  view->ID = enemy.id;
  view->canMove = enemy.canMove;
  view->Wave = enemy.wave;
  view->indexPosFirst = enemy.posFirstStart;
  view->percentSkill = enemy.PercentSkill;
  view->Dame = enemy.Dame;
  Utils::GetStringToInt(enemy.PercentSkill, view->PercentSkill1, view->PercentSkill2, view->PercentSkill3);
  view->normalRate = enemy.normalrate;
  view->attackRate = enemy.attackrate;
  view->heath = view->healthDefault = enemy.health;
  view->Mana = static_cast<float>(enemy.mana);
  view->SetEnabled(enemy.wave == 1);
  object->SetActive(true);

  view->_coll->SetEnabled(enemy.wave == 1);
  DressRival(*view->skeleton, static_cast<Hero>(character.id), enemy.id, level);
  if (enemy.id == kDrakeCaller) view->pet = Instantiate(actionSkill->pet_Dragon, view->pos_Pet->Position());

  // The members of Sums are references, so these lines write into the manager itself. Two enemies
  // with 500 health in wave 1 leave a count of 2 and a health of 1000. Waves other than 1 and 2
  // share the third set. The sums must start from zero, as this adds to what they hold.
  const HealthEnemyManager::Sums sums = _headHealthEnemyManager->OfWave(enemy.wave);
  ++sums.count;
  sums.health += enemy.health;
  sums.mana += view->Mana;
  _headHealthEnemyManager->HealthMax += enemy.health;
}

}  // namespace dusk
