/*
 * Checks which language the game starts in, how labels follow a change of language, and what stays
 * in use when a table or a phrase cannot be read. The fixture puts tiny tables in place of the
 * shipped ones. A test that needs a certain starting language stores it before it adds the
 * manager, which reads it as it wakes.
 */
#include "profile/text/localization_manager.h"

#include "engine/data/resources.h"
#include "engine/ui/text.h"
#include "profile/text/localized_text.h"
#include "scenes/shared/persistent_objects.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

class LocalizationTest : public EngineTest {
 protected:
  template <class... Arguments>
  Ref<Text> AddLabel(Arguments... arguments) {
    const Ref<Text> label = Object::Create("Label")->Add<Text>();
    label->Self()->Add<LocalizedText>(arguments...);
    return label;
  }

  // Next is present but empty here and absent from the Vietnamese table: the first must give an
  // empty label, the second the missing text. The tag nested inside Play must vanish and leave its
  // letter.
  Resources::Override english{"Localize/English", "<t><Play>play <b>a</b>GAIN</Play><Next/></t>"};
  Resources::Override vietnamese{"Localize/Vietnamese", "<t><Play>đấu lại</Play></t>"};
  // The position in the list is the stored language number: 1 is "vi" and 3 is "es".
  Resources::Override phrases{"phrases/test", R"({"word": ["en", "vi", "pt", "es", "ja", "it"]})"};
};

TEST(StartingLanguageTest, TheStoreDecidesBeforeTheDevice) {
  const struct {
    const char* device;
    std::optional<int> stored;
    LanguageChoose expected;
  } cases[]{{"de", {}, LanguageChoose::English},
            {"vi", {}, LanguageChoose::Vietnamese},
            {"it", {}, LanguageChoose::Italian},
            {"ja", 3, LanguageChoose::Spanish},
            {"ja", 7, LanguageChoose::English}};
  // The device is declared before the engine that points to it, so it outlives it. The language is
  // stored once the engine exists and before the manager wakes. A stored 7 names no language and
  // gives English, not the Japanese of the device.
  for (const auto& [deviceLanguage, stored, expected] : cases) {
    RecordingDevice device;
    device.info.language = deviceLanguage;
    const Engine engine({.device = &device});
    if (stored) Prefs::SetInt("GameLanguage", *stored);
    const std::string beforeWake = Tr(Key::Play);

    AddLocalizeManager();

    EXPECT_EQ(Prefs::GetInt("GameLanguage", -1), static_cast<int>(expected)) << deviceLanguage;
    EXPECT_TRUE(LocalizationManager::Find()->GetIsReady());
    EXPECT_EQ(Tr(Key::Play), beforeWake);
  }
}

TEST_F(LocalizationTest, LabelsRedrawInTheirCaseWhenTheLanguageChanges) {
  AddLocalizeManager();
  const struct {
    Ref<Text> label;
    const char *before, *after;
  } cases[]{{AddLabel(Key::Play), "play aGAIN", "đấu lại"},
            {AddLabel(Key::Play, TextCase::Upper, " x"), "PLAY AGAIN x", "ĐẤU LẠI x"},
            {AddLabel(Key::Play, TextCase::Sentence), "Play again", "Đấu lại"},
            {AddLabel(Key::Play, TextCase::Title), "Play Again", "Đấu Lại"},
            {AddLabel(Key::Next), "", "Localized text not found"},
            {AddLabel(Phrase("test.word")), "en", "vi"}};
  for (const auto& row : cases) EXPECT_EQ(row.label->text, row.before);
  // A label that is switched off during the change must still hold the new text afterwards.
  cases[0].label->Self()->SetActive(false);

  LocalizationManager::instance->ChooseLanguage("Vietnamese");

  for (const auto& row : cases) EXPECT_EQ(row.label->text, row.after);
  EXPECT_EQ(Prefs::GetInt("GameLanguage"), 1);
}

TEST_F(LocalizationTest, ATableThatFailsToLoadLeavesTheCurrentOneInUse) {
  const Resources::Override repeated{"Localize/Spanish", "<t><Play>a</Play><Play>b</Play></t>"};
  const Resources::Override broken{"Localize/Italian", "<t><Play>"};
  Prefs::SetInt("GameLanguage", 1);
  AddLocalizeManager();

  for (const char* language : {"Spanish", "Italian", "Klingon"}) {
    LocalizationManager::instance->ChooseLanguage(language);
    EXPECT_TRUE(ClaimError(language));
    // Table and phrases must stay in step: "đấu lại" joined to "vi" shows that neither of them
    // switched.
    EXPECT_EQ(Tr(Key::Play) + Tr(Phrase("test.word")), "đấu lạivi");
    EXPECT_EQ(Prefs::GetInt("GameLanguage"), 1);
  }
}

TEST_F(LocalizationTest, AnUnknownPhraseIsReported) {
  // In turn: a known file without the word, an unknown file, and an id without a dot.
  for (const char* id : {"test.other", "nowhere.word", "test"}) {
    EXPECT_EQ(Tr(Phrase(id)), LocalizationManager::missingTextString);
    EXPECT_TRUE(ClaimError(id));
  }
}

}  // namespace
}  // namespace dusk
