// Checks the texts that ship: each is there in every language, and the typeface can show it in any letter case.
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "engine/data/resources.h"
#include "engine/data/text_case.h"
#include "engine/ui/text.h"
#include "profile/text/localization_manager.h"
#include "profile/text/marks.h"
#include "profile/ui_constant.h"
#include "rewards/missions/achievement_data.h"
#include "rewards/missions/dailyreward_data.h"
#include "scenes/shared/persistent_objects.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;

class TranslationsTest : public EngineTest {
 protected:
  // Tr gives the manager's placeholder for a text it cannot find, so that counts as missing just
  // as an empty text does.
  void ExpectReadable(const std::string& text, const std::string& where) {
    EXPECT_FALSE(text.empty() || text == LocalizationManager::missingTextString) << where << " is missing";
    // One string holds all three letter cases, so a single glyph check also finds a typeface that
    // has "đ" but lacks "Đ".
    label_->text = text + ToUpper(text) + ToLower(text);
    EXPECT_FALSE(label_->HasMissingGlyph()) << where << " lacks a glyph: " << text;
  }

 private:
  Ref<Text> label_ = Object::Create("Label")->Add<Text>();
};

TEST_F(TranslationsTest, EveryTableHasEveryKey) {
  AddLocalizeManager();
  for (const std::string_view language : kLanguageNames) {
    // Tr answers in the language chosen last, so the choice has to come before the keys are read.
    LocalizationManager::instance->ChooseLanguage(language);
    for (int i = 0; i < kKeyCount; ++i) {
      const Key key = static_cast<Key>(i);
      ExpectReadable(Tr(key), fmt::format("{}: {}", language, KeyName(key)));
    }
  }
}

TEST_F(TranslationsTest, EveryPhraseHasEveryLanguage) {
  // With an error code, the iterator of a folder that cannot be opened equals the end, so the loop
  // runs zero times instead of throwing.
  std::error_code noFolder;
  for (const fs::path& file : fs::directory_iterator(Resources::Path("data/phrases"), noFolder)) {
    const std::string area = file.stem();
    for (const auto& [name, texts] : Resources::LoadJson("phrases/" + area).Members()) {
      // The loop below sees only the texts that are there, so a list that is too short shows up in
      // this count alone.
      EXPECT_EQ(texts.Count(), kLanguageCount) << area << '.' << name;
      for (const Json& text : texts.Elements()) ExpectReadable(text.String(), area + '.' + name);
    }
  }
}

// A line that a language writes whole takes the same values in every language, or the player sees its marks.
TEST_F(TranslationsTest, EveryLanguageFillsInTheSameValues) {
  // Captures what stands between the braces: nothing for {} and 0 for {0}.
  const std::regex mark(R"(\{(\d*)\})");
  // A multiset ignores order but counts repeats: "{1} of {0}" equals "{0}/{1}", while "{0} {0}"
  // differs from "{0}".
  const auto marks = [&](const std::string& text) {
    std::multiset<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), mark), end; it != end; ++it) found.insert((*it)[1]);
    return found;
  };
  for (const fs::path& file : fs::directory_iterator(Resources::Path("data/phrases"))) {
    const std::string area = file.stem();
    for (const auto& [name, texts] : Resources::LoadJson("phrases/" + area).Members()) {
      // English stands first in each list and is the measure for the others. Lines whose English
      // has no brace are skipped.
      const std::string english = texts[0].String();
      if (english.find('{') == std::string::npos) continue;
      for (const Json& text : texts.Elements()) {
        EXPECT_EQ(marks(text.String()), marks(english)) << area << '.' << name << ": " << text.String();
        const std::string_view a = "A", b = "B", c = "C";
        // The pattern above does not see half a mark such as "{0", so this fills the line with
        // three values and looks for any brace that is left.
        const std::string filled = FillIn(text.String(), fmt::make_format_args(a, b, c));
        EXPECT_EQ(filled.find_first_of("{}"), std::string::npos) << area << '.' << name << ": " << filled;
      }
    }
  }
}

TEST_F(TranslationsTest, EveryPhraseThatTheCodeNamesExists) {
  // Matches both Phrase("area.name") and Phrase title{"area.name"}, and captures the id. The first
  // character that is not a space must not be a slash, unless the line starts with Phrase itself,
  // which leaves out comment lines. The greedy middle part makes the last use on the line the one
  // that is found.
  const std::regex use(R"re(^\s*(?:[^/\s].*)?\bPhrase(?: \w+)?[({]"([\w.]+)"[)}])re");
  for (const fs::path& file : fs::recursive_directory_iterator(DUSK_SOURCE_DIR "/src")) {
    // The recursive iterator also yields folders; what cannot be read counts as an empty source
    // and adds no lines.
    std::istringstream source(ReadFile(file).value_or(""));
    for (std::string line; std::getline(source, line);) {
      // Each match is the last use on the line; the loop works back from there.
      for (std::smatch match; line.find("Phrase") != line.npos && std::regex_search(line, match, use);) {
        // No manager is added in this test, so a phrase is checked in one language here;
        // EveryPhraseHasEveryLanguage covers the others.
        ExpectReadable(Tr(Phrase(match[1])), file.filename().string() + ": " + match[1].str());
        // Cuts the line where the id begins, so this use has no closing quote and cannot match
        // again. With a use of "a.x" followed by one of "a.y", the first turn finds a.y, the
        // second a.x, and the third ends the loop. The match points into the line, so it must not
        // be read after this.
        line.resize(match.position(1));
      }
    }
  }
}

TEST(MarksTest, FindsAMarkThatStandsExactlyTwice) {
  // Exactly two in a row count, so three dots or three exclamation marks give nothing. The result
  // is the whole pair, also for marks of several bytes such as "！！".
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"¡¡Llega al nivel 6!", "¡¡"},
      {"Ready?? Go", "??"},
      {"Done..", ".."},
      {"勝利！！", "！！"},
      {"「「勝利」", "「「"},
      {"Wait...", ""},
      {"Go!!!", ""},
      {"¿Listo? ¡Vamos!", ""},
      {"\"\"", "\"\""},
      {"Level 2 / 3", ""},
      {"", ""},
  };
  for (const auto& [text, doubled] : kCases) EXPECT_EQ(DoubledMark(text), doubled) << text;
}

// Each line closes the marks it opens, and none stands twice: a line that opens "¡" without its "!" leans on a
// pattern around it that adds both.
TEST_F(TranslationsTest, EveryLineHasItsMarksOnce) {
  const auto check = [](const std::string& text, const std::string& where) {
    EXPECT_EQ(DoubledMark(text), "") << where << ": " << text;
    for (const auto& [open, close] : {std::pair{"¡", "!"}, {"¿", "?"}}) {
      // Going on one byte after a hit is enough: in UTF-8 a search for a whole character cannot
      // match in the middle of another.
      const auto count = [&](std::string_view mark) {
        std::size_t found = 0;
        for (std::size_t at = text.find(mark); at != text.npos; at = text.find(mark, at + 1)) ++found;
        return found;
      };
      // Only lines with an opening mark are compared, because "Go!" is complete in most languages.
      // "¡Go!" passes with one of each, while "¡Go" fails with 1 against 0.
      if (count(open) > 0) {
        EXPECT_EQ(count(open), count(close)) << where << ": " << text;
      }
    }
  };
  AddLocalizeManager();
  for (const std::string_view language : kLanguageNames) {
    LocalizationManager::instance->ChooseLanguage(language);
    for (int i = 0; i < kKeyCount; ++i)
      check(Tr(static_cast<Key>(i)), fmt::format("{}: {}", language, KeyName(static_cast<Key>(i))));
  }
  for (const fs::path& file : fs::directory_iterator(Resources::Path("data/phrases"))) {
    // The file is read directly and holds all languages side by side, so this part needs no change
    // of language.
    for (const auto& [name, texts] : Resources::LoadJson("phrases/" + file.stem().string()).Members()) {
      for (const Json& text : texts.Elements()) check(text.String(), file.stem().string() + '.' + name);
    }
  }
}

// The notices that put a line inside marks of their own, composed in every language as the game composes them. A
// composed line that doubles a mark is logged as an error, which fails the test.
TEST_F(TranslationsTest, EveryComposedNoticeHasItsMarksOnce) {
  using namespace UIConstant::GlobalData;
  AddLocalizeManager();
  for (const std::string_view language : kLanguageNames) {
    LocalizationManager::instance->ChooseLanguage(language);
    // Built inside the loop, after the choice of language, because each call composes its text for
    // the language in use.
    const std::string notices[] = {GetStringRewardAchievementSuccess(),
                                   GetStringRewardedVideo(),
                                   GetStringNotifiKillMorrinFirst(),
                                   GetStringComingSoon(),
                                   GetStringRefused(Key::PassLevel5PalloToUnlockCapsules),
                                   GetStringRefused(Key::PassLevel5PalloToUnlockTeammate),
                                   GetStringRefused(Key::BeatHimAtLevel7InPalloStoryModeToUnlock)};
    for (const std::string& notice : notices) EXPECT_EQ(DoubledMark(notice), "") << language << ": " << notice;
    // Loaded again for each language for the same reason: StrInfor is text that is already
    // composed when the list comes back.
    for (const DailyReward& task : DailyrewardFactory::LoadDailyRewardsData(Resources::LoadJson("dailyreward"))) {
      EXPECT_EQ(DoubledMark(task.StrInfor), "") << language << ": " << task.StrInfor;
    }
    for (const Achievement& goal : AchievementFactory::LoadAchievementData(Resources::LoadJson("achievement"))) {
      EXPECT_EQ(DoubledMark(goal.StrInfor), "") << language << ": " << goal.StrInfor;
    }
  }
}

}  // namespace
}  // namespace dusk
