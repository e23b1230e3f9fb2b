/*
 * Feeds one skill record, with numbers partly written as text, to the hero's reader and to the
 * enemy's and compares what each makes of it.
 */
#include "fighters/skills/type_skill.h"

#include "support/hero_fixture.h"

namespace dusk {
namespace {

using SkillReader = HeroTest;

TEST_F(SkillReader, ReadsNumbersOrTextsAndOnlyAnEnemysTimesHaveFractions) {
  BeginAs(1);
  const std::string entry = R"({"timedelay":"1.5","timedir":2,"countAction":3,"dame":"12","multimana":"much",
    "indexObj":0,"posSkill":0,"percent":0,"indexSkill":7,"idGroup":2})";
  const Resources::Override data(
      "datagame", fmt::format(R"({{"character":[{{"skill":[{0},{0}]}}],"levelEnemy":[{{"skill":[{0}]}}]}})", entry));

  // For the hero the time "1.5" and the word "much" both come out as 0, while "12" becomes the
  // single shot's damage.
  const CoreSkill ours = view->typesSkill->CreateSkill(0, 1).coreSkill;
  EXPECT_EQ(std::tuple(ours.timeDelay, ours.timeDir, ours.countAction, ours.multimana), std::tuple(0, 2, 3, 0));
  EXPECT_EQ(hero->handlerPlayer->dameSkillSingle, 12);
  const CoreSkill theirs = view->typesSkill->SkillEnemy(0, 0).coreSkill;
  EXPECT_EQ(std::tuple(theirs.timeDelay, theirs.dame, theirs.indexSkill, theirs.idGroup), std::tuple(1.5f, 12, 7, 2));
}

}  // namespace
}  // namespace dusk
