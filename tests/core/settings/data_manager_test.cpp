/*
 * Checks how settings are kept in the store: switches as words, with a default for anything else,
 * and stars that a worse result cannot lower.
 */
#include "core/settings/data_manager.h"

#include <gtest/gtest.h>

#include "engine/store/prefs.h"

namespace dusk {
namespace {

TEST(DataManagerTest, SwitchesAreWordsInAnyCaseAndFallBackToTheirDefault) {
  const Prefs prefs;
  // The columns are the stored text, then the expected sound and vibration. The empty text and "7"
  // are no switch words, so sound falls back to on and vibration to off.
  const std::tuple<const char*, bool, bool> cases[]{
      {"", true, false}, {"TRUE", true, true}, {"false", false, false}, {"7", true, false}};
  for (const auto& [text, sound, vibrate] : cases) {
    Prefs::SetString("SOUND", text);
    Prefs::SetString("VIBRATE", text);
    EXPECT_EQ(DataManager::IsSound(), sound) << text;
    EXPECT_EQ(DataManager::IsVibrate(), vibrate) << text;
  }
  DataManager::SaveMusic(false);
  EXPECT_EQ(Prefs::GetString("MUSIC"), "False");
}

TEST(DataManagerTest, StarsOnlyGrow) {
  const Prefs prefs;
  // Two stars write no key at all; later, 4 after 5 leaves the 5.
  DataManager::SaveStar("stars", 2);
  EXPECT_FALSE(Prefs::HasKey("stars"));
  DataManager::SaveStar("stars", 5);
  DataManager::SaveStar("stars", 4);
  EXPECT_EQ(DataManager::LoadStar("stars"), 5);
}

}  // namespace
}  // namespace dusk
