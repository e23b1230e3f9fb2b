/*
 * Breaks text into lines at given widths, then lets a label shrink, wrap and look up its
 * characters. The label is changed by plain assignment to its fields, and the next question must
 * already answer for the new values.
 */
#include "engine/ui/text.h"

#include "support/engine_fixture.h"

namespace dusk {
namespace {

TEST(TextLayoutTest, BreaksLinesWhereAReaderExpects) {
  // Each expected line ends in a bar, with the spaces at the break dropped. Widths are in font
  // sizes: 3.1 holds three kana, yet a full stop may not begin a line, so it takes the kana before
  // it along.
  const struct {
    const char* text;
    float width;
    const char* lines;
  } cases[] = {
      {"one two three", 4.5f, "one two|three|"},
      {"one\n\ntwo  ", 99, "one||two|"},
      {"WWWWW", 2.5f, "WW|WW|W|"},
      {"WW", 0.1f, "W|W|"},
      {"あいうえお", 3.1f, "あいう|えお|"},
      {"あいう。え", 3.1f, "あい|う。え|"},
      {"無料のスピン", 5.1f, "無料の|スピン|"},
      {"Tới màn 7", 3.5f, "Tới|màn 7|"},
      {"level drop: +1.", 6, "level|drop: +1.|"},
      {"レベル7を解放", 4.1f, "レベル7|を解放|"},
      {"勝利！3つ", 3.1f, "勝利！|3つ|"},
      {"ở mãi\u00a0mãi", 4, "ở|mãi\u00a0mãi|"},
      {"a <color=#ff0000>b</color> <color=#f>c</color>", 99, "a b <color=#f>c</color>|"},
      {"bad \xff\xe3", 99, "bad ??|"},
  };
  for (const auto& [text, width, expected] : cases) {
    TextLayout layout;
    layout.Parse(text, true);
    layout.Break(Font::Of(FontWeight::Bold), width);
    std::string lines;
    for (const TextLayout::Line& line : layout.lines) {
      lines += TextLayout{{layout.letters.begin() + line.begin, layout.letters.begin() + line.end}}.PlainText() + '|';
    }
    EXPECT_EQ(lines, expected);
  }
}

using TextTest = EngineTest;

TEST_F(TextTest, ShrinksToFitAsFarAsItMayAndFollowsEveryChange) {
  const Ref<Text> label = Object::Create("Label")->Add<Text>("Daily rewards", 60);
  label->Self()->SetSize({300, 70});
  EXPECT_TRUE(label->Overflows());

  label->minFontSize = 30;
  EXPECT_FALSE(label->Overflows());
  EXPECT_NEAR(label->FittedSize().x, 292, 9);
  // The preferred size is still that of the full 60, not of the shrunken text.
  EXPECT_GT(label->PreferredSize().x, 300);

  label->text = "Daily rewards for every hero";
  EXPECT_TRUE(label->Overflows());
  // Shrinking stops at the minimum, even though the text is still too wide.
  EXPECT_EQ(label->FittedFontSize(), 30);

  label->wrap = true;
  EXPECT_FALSE(label->Overflows());
}

TEST_F(TextTest, KnowsWhichCharactersTheFontLacks) {
  const Ref<Text> label = Object::Create("Label")->Add<Text>("Tiếng Việt\n日本語 Español");
  EXPECT_FALSE(label->HasMissingGlyph());
  label->text = "한국어";
  EXPECT_TRUE(label->HasMissingGlyph());
}

}  // namespace
}  // namespace dusk
