/*
 * Turns one entry of "datagame" into a `Skill`. Heroes and enemies share the lookup and the
 * parsing helpers but read different fields. Reading a hero's skill also changes the hero's
 * handler, whereas reading an enemy's changes nothing.
 */
#include "fighters/skills/type_skill.h"

#include <array>

#include "core/util/parse.h"
#include "engine/data/resources.h"
#include "engine/log.h"
#include "fighters/hero/handler_player.h"
#include "fighters/hero/player_view.h"
#include "match/game_view.h"

namespace dusk {
namespace {

// By `HeroSkill`.
constexpr std::array kDamageFields{
    &HandlerPlayer::dameSkillSpecial1, &HandlerPlayer::dameSkillSingle,   &HandlerPlayer::dameSkillMuti,
    &HandlerPlayer::dameSkillSpecial2, &HandlerPlayer::dameSkillSpecial3, &HandlerPlayer::dameSkillMelee,
};

// The path runs from the list to the owner's position in it, then to "skill" and the skill's
// position.
Json SkillEntry(std::string_view list, int owner, int idSkill) {
  return Resources::LoadJson("datagame")[list][owner]["skill"][idSkill];
}

// Numbers are parsed from the entry's text.
int Whole(const Json& value) { return Utils::GetInt(value.Text()); }
float Decimal(const Json& value) { return Utils::GetFloat(value.Text()); }

}  // namespace

Skill TypeSkill::CreateSkill(int idCharacter, int idSkill) {
  const Json entry = SkillEntry("character", idCharacter, idSkill);
  // The delays are parsed as whole numbers here but as decimals for enemies. Designated
  // initialisers must keep the order in which the fields are declared.
  const CoreSkill core{.multimana = Decimal(entry["multimana"]),
                       .timeDelay = static_cast<float>(Whole(entry["timedelay"])),
                       .timeDir = static_cast<float>(Whole(entry["timedir"])),
                       .countAction = Whole(entry["countAction"]),
                       .dame = static_cast<float>(Whole(entry["dame"])),
                       .indexObj = Whole(entry["indexObj"]),
                       .posSkill = Whole(entry["posSkill"])};
  // Skill 1 writes `dameSkillSingle`, for example. An id outside the table writes no damage, and
  // the check keeps it from indexing past the end.
  if (idSkill >= 0 && idSkill < std::ssize(kDamageFields))
    (*gameView->playerView->handlerPlayer).*kDamageFields[idSkill] = core.dame;
  if (core.posSkill != 0) Log::Write(LogLevel::Debug, core.posSkill == 1 ? "pos skill = 1" : "pos Skill = 2");
  return {.coreSkill = core};
}

Skill TypeSkill::SkillEnemy(int idEnemy, int idSkill) const {
  const Json entry = SkillEntry("levelEnemy", idEnemy, idSkill);
  // Fields not named here, such as `multimana` and `posSkill`, keep their defaults.
  return {.coreSkill = {.timeDelay = Decimal(entry["timedelay"]),
                        .timeDir = Decimal(entry["timedir"]),
                        .indexSkill = Whole(entry["indexSkill"]),
                        .idGroup = Whole(entry["idGroup"]),
                        .countAction = Whole(entry["countAction"]),
                        .dame = static_cast<float>(Whole(entry["dame"])),
                        .percent = Whole(entry["percent"])}};
}

}  // namespace dusk
