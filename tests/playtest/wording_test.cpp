// Lint's eye for English in another language: it must see what a player would, and nothing that is fine.
#include "playtest/wording.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/resources.h"

namespace dusk::playtest {
namespace {

using enum LanguageChoose;

TEST(Wording, EnglishIsFaultedOnlyWhereTheLanguageHasItsOwnWords) {
  const struct {
    const char* shown;
    LanguageChoose language;
    bool isFault;
  } cases[]{
      {"RATED", Vietnamese, true},
      {"Reach level 6 of Tarok's story to unlock capsules!", Italian, true},  // with the mark the notice adds
      {"SPACE", Vietnamese, true},
      {"Rated", English, false},
      {"ĐÃ ĐÁNH GIÁ", Vietnamese, false},
      {"COMBO", Spanish, false},  // the Spanish word too
      {"VIP", Japanese, false},
      {"Tarok", Japanese, false},  // a name, in no table
      {"W", Portuguese, false},
      {"20.000", Italian, false},
      {"{}!", Vietnamese, false},  // marks that the code fills in
  };
  for (const auto& [shown, language, isFault] : cases) {
    EXPECT_EQ(!EnglishFault(shown, language).empty(), isFault) << shown << " in " << LanguageName(language);
  }
}

// A caption that a table leaves in English would show as English.
TEST(Wording, EveryTableSaysEveryCaptionInItsOwnLanguage) {
  for (int number = 1; number < kLanguageCount; ++number) {
    const auto language = static_cast<LanguageChoose>(number);
    const std::string_view name = LanguageName(language);
    for (const Xml& entry : Resources::LoadXml("Localize/" + std::string(name)).Children()) {
      EXPECT_EQ(EnglishFault(entry.Text(), language), "") << name << ": " << entry.Name();
    }
    for (const auto& file : std::filesystem::directory_iterator(Resources::Path("data/phrases"))) {
      const std::string area = file.path().stem().string();
      for (const auto& [phrase, texts] : Resources::LoadJson("phrases/" + area).Members()) {
        EXPECT_EQ(EnglishFault(texts[number].String(), language), "") << name << ": " << area << '.' << phrase;
      }
    }
  }
}

}  // namespace
}  // namespace dusk::playtest
