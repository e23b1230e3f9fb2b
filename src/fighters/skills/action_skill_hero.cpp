/*
 * Makes the hero's shots in two ways. A burst takes them from the pool with a wait between them
 * and works out the damage for each, while a fan instantiates them all in one go with damage
 * worked out beforehand. In both, the tag of the shot selects its damage.
 */
#include "fighters/hero/handler_player.h"
#include "fighters/hero/player_view.h"
#include "fighters/shots/infor_dame_skill.h"
#include "fighters/skills/action_skill.h"
#include "fighters/tags.h"
#include "match/game_view.h"
#include "profile/hero.h"

namespace dusk {
namespace {

constexpr float kBurstGapSeconds = 0.2f;
// What Morrin's family gathers for special 2 is never thrown, so the spawner removes it.
constexpr float kGatheredSeconds = 3.7f;

bool HasSkills(int idHero) { return idHero >= 0 && idHero <= kPlayableHeroCount; }

}  // namespace

void ActionSkill::ActionSkill1(int idHero, int index, Vec3 start, float count) {
  if (!HasSkills(idHero)) return;
  StartRoutine(IECreateObj(IsMorrinFamily(idHero) ? lstSkillMorrin : lstSkillRentarok, index, count, start));
  // Relies on the routine having run up to its first wait, so that `obj` is already the shot just
  // made.
  if (IsMorrinFamily(idHero) && index == kSkillSpecial2) Destroy(obj, kGatheredSeconds);
}

// The list is taken by value because the routine outlives the call, and its own copy stays valid
// across the waits.
Routine ActionSkill::IECreateObj(std::vector<Template> list, int index, float count, Vec3 start) {
  const Ref<PlayerView> hero = gameView->playerView;
  // A fractional count rounds up: 2.5 makes three shots.
  for (int made = 0; static_cast<float>(made) < count; ++made) {
    obj = hero->skill = Pool::Spawn(list.at(index), start);
    // Read for each shot, so a transformation during the burst changes the damage of those that
    // follow.
    const int power = hero->levelTransform + 1;
    // The fraction is dropped, 12.9 becoming 12; the fan below keeps it.
    if (obj->tag == tags::kHeroMulti) GiveDamage(obj, std::trunc(hero->handlerPlayer->MultiDamage(power)));
    if (obj->tag == tags::kHeroSingle) GiveDamage(obj, std::trunc(hero->handlerPlayer->SingleDamage(power)));
    co_await Seconds(kBurstGapSeconds);
  }
}

void ActionSkill::ActionSkillRotation(int idHero, int index, Vec3 start, float count, float angle) {
  if (!HasSkills(idHero)) return;
  const HandlerPlayer& handler = *gameView->playerView->handlerPlayer;
  const Template& source = (IsMorrinFamily(idHero) ? lstSkillMorrin : lstSkillRentarok).at(index);
  const int power = handler.GetPow(idHero);
  const std::pair<std::string_view, float> damageByTag[] = {
      {tags::kHeroSingle, handler.SingleDamage(power)},
      {tags::kHeroMulti, handler.MultiDamage(power)},
      {tags::kHeroSpecial1, handler.ShareOfKi(handler.dameSkillSpecial1)},
      {tags::kHeroSpecial2, handler.ShareOfKi(handler.dameSkillSpecial2)},
  };
  for (int made = 0; static_cast<float>(made) < count; ++made) {
    const Ref<Object> shot = Instantiate(source, start, RotationZ(angle));
    for (const auto& [tag, damage] : damageByTag) {
      if (shot->tag == tag) GiveDamage(shot, damage);
    }
  }
}

}  // namespace dusk
