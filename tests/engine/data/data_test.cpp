/*
 * Checks the readers and writers of game data: JSON, XML, the asset manifest and letter case. A
 * value remembers the path by which it was reached, so an error can name the resource and the
 * exact entry. Overrides and a temporary folder supply the bad input, and the built assets
 * themselves must pass the manifest check.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/data/manifest.h"
#include "engine/data/resources.h"
#include "engine/data/text_case.h"
#include "support/temp_dir.h"

namespace dusk {
namespace {

using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Json, ReadsValuesInDocumentOrderAndSaturates) {
  const Json json = Json::Parse(R"({"z": "12", "a": 1.5, "huge": [1e300, -1e300, 18446744073709551615], "no": null})");
  EXPECT_EQ(json.Members().front().first, "z");
  // Text joins a string, a number and a null as 12, 1.5 and nothing.
  EXPECT_EQ(json["z"].Text() + json["a"].Text() + json["no"].Text(), "121.5");
  EXPECT_EQ(json["huge"][0].Int(), INT_MAX);
  EXPECT_EQ(json["huge"][1].Int(), INT_MIN);
  EXPECT_EQ(json["huge"][2].Int64(), INT64_MAX);
  // A null entry, a missing one and a lookup in an empty Json each give their fallback: 4 + 5 + 6.
  EXPECT_EQ(json.Int("no", 4) + json.Int("missing", 5) + Json().Int("any", 6), 15);
}

TEST(Json, ErrorsNameTheResourceAndTheEntry) {
  const Resources::Override file("levels", R"({"data": {"chapter": [{}, {"id": "x"}]}})");
  const Json chapters = Resources::LoadJson("levels")["data"]["chapter"];
  const auto fails = [](const char* message) { return ThrowsMessage<DataError>(StrEq(message)); };
  EXPECT_THAT([&] { chapters[0]["id"]; }, fails("levels: data.chapter[0].id is missing"));
  EXPECT_THAT([&] { chapters[2]; }, fails("levels: data.chapter[2] is missing"));
  // The fallback covers absence only; an entry of the wrong type still throws.
  EXPECT_THAT([&] { chapters[1].Int("id", 0); }, fails("levels: data.chapter[1].id is not a number"));
  EXPECT_THAT([] { Resources::LoadJson("nothing"); }, ThrowsMessage<DataError>(StartsWith("nothing: no such")));
}

TEST(Json, RefusesGarbageAndBottomlessNesting) {
  const std::string brackets = std::string(100'000, '[') + std::string(100'000, ']');
  // 1e999 is beyond a double, and nesting this deep has to be refused before recursion exhausts
  // the stack.
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1e999"), brackets}) {
    EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 10);
  }
  // Brackets inside a string are plain text, even after an escaped quote, so they do not count as
  // nesting.
  EXPECT_TRUE(Json::TryParse("\"\\\"" + brackets + '"'));
}

TEST(JsonWriter, KeepsOrderAndEscapes) {
  // The byte ff is not valid UTF-8 and is written as the replacement character, which keeps the
  // output readable as JSON.
  EXPECT_EQ(JsonWriter().Add("z", 1773144000000).Add("a", "\"\n\xff").Add("m", "").Text(),
            "{\"z\":1773144000000,\"a\":\"\\\"\\n\uFFFD\",\"m\":\"\"}");
}

TEST(Xml, SelectsElementsAndNeverExpandsADeclaredEntity) {
  const Xml root = Xml::Parse(R"(<!DOCTYPE r [<!ENTITY e SYSTEM "file:///etc/passwd">]>
    <r><app id="1">A &amp; <b>B</b><![CDATA[<c>]]></app><!-- note --><app>&e;</app></r>)",
                              "feed");
  const std::vector<Xml> apps = root.Select("/r/app");
  ASSERT_EQ(apps.size(), 2u);
  // The note between the elements is not a child.
  EXPECT_EQ(root.Children().size(), 2u);
  EXPECT_EQ(apps[0].Attribute("id"), "1");
  // The text takes in nested elements and CDATA. The declared entity below stays as written, so
  // the file it points to is not read.
  EXPECT_EQ(apps[0].Text(), "A & B<c>");
  EXPECT_EQ(apps[1].Text(), "&e;");
  EXPECT_THAT([&] { apps[1]["link"]; }, ThrowsMessage<DataError>(StrEq("feed: /r/app/link is missing")));
  EXPECT_FALSE(Xml::TryParse("<r><a></r>"));
  EXPECT_FALSE(Xml::TryParse("Page not found"));
}

TEST(Manifest, PassesTheBuiltAssetsAndNamesAFileThatIsMissingOrDamaged) {
  EXPECT_NO_THROW(CheckManifest(Resources::Root()));

  const TempDir root;
  const auto check = [&] { CheckManifest(root.Path()); };
  EXPECT_THAT(check, ThrowsMessage<DataError>(StrEq(root.Path("manifest.json is missing"))));
  root.Write("manifest.json", R"({"hit.wav": 3421780262})");
  EXPECT_THAT(check, ThrowsMessage<DataError>(StrEq(root.Path("hit.wav is missing"))));
  root.Write("hit.wav", "123456789");
  EXPECT_NO_THROW(check());
  // Only the last digit differs and the size is the same, so the content itself is compared with
  // the manifest's number.
  root.Write("hit.wav", "123456780");
  EXPECT_THAT(check, ThrowsMessage<DataError>(StrEq(root.Path("hit.wav is damaged"))));
}

TEST(TextCase, ConvertsEveryScriptOfTheGame) {
  EXPECT_EQ(ToUpper("phần thưởng ação 報酬"), "PHẦN THƯỞNG AÇÃO 報酬");
  EXPECT_EQ(ToLower("ĐÓNG \xff"), "đóng \uFFFD");
  EXPECT_EQ(ToSentenceCase("éXITO TOTAL"), "Éxito total");
  // A hyphen or an opening mark starts a new word and an apostrophe does not; a word all in
  // capitals keeps them.
  EXPECT_EQ(ToTitleCase("you're a VIP, ¡éxito! hALF-price"), "You're A VIP, ¡Éxito! Half-Price");
}

}  // namespace
}  // namespace dusk
