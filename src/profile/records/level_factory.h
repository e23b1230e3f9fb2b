// Reads story levels from the text resource "leveldata", for the briefing and for the fight. A number may be written as
// a number or as a text, and a malformed one reads 0. An entry that is missing or cannot be played throws a `DataError`
// that names it.
#pragma once

#include "engine/data/json.h"
#include "profile/records/level.h"
#include "profile/records/level_data.h"

namespace dusk {

class LevelFactory {
 public:
  static Json Document();
  // The resource has two stories: Brask follows Tarok's and Oltar follows Morrin's.
  static int ResourceChapter(int storedChapter);

  // These take the profile's chapter.
  static int LevelCount(const Json& json, int storedChapter);
  static Level LoadDataBoss(const Json& json, int indexLevel, int storedChapter);
  // The enemies come without their names and skills, which "datagame" has.
  static LevelData LoadFight(const Json& json, int indexLevel, int storedChapter);

  // These three follow a hero's story; any other number keeps the chapter as it is.
  void SetChapter(int idHero);
  Level LoadLevelData(const Json& json, int idHero);
  Level SaveLevelSelected(int idHero, int levelSelected);

  int idChapter = 0;
};

}  // namespace dusk
