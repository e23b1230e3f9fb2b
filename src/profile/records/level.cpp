/*
 * Each setter updates the record and the store together. `SetChapter` has to come first, since the
 * other two build their keys from the chapter: with chapter 1, the opened count goes under
 * "chapterlvopened1".
 */
#include "profile/records/level.h"

#include "engine/store/prefs.h"
#include "profile/ui_constant.h"

namespace dusk {

std::string Level::LevelOpenedKey(int chapter) { return "chapterlvopened" + std::to_string(chapter); }

void Level::SetChapter(int chapter) {
  chapter_ = chapter;
  Prefs::SetInt(UIConstant::GlobalData::chapterCurrent, chapter);
}

void Level::SetLevelOpened(int count) {
  levelOpened_ = count;
  Prefs::SetInt(LevelOpenedKey(chapter_), count);
}

void Level::SetIsFighted(bool fought) {
  isFighted_ = fought;
  Prefs::SetString("levelIsfighted" + std::to_string(chapter_), fought ? "True" : "False");
}

}  // namespace dusk
