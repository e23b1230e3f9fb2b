/*
 * Checks text lookup: Helper takes its string table from the device's language, and ReadXML
 * searches one numbered list of a document.
 */
#include "core/text/helper.h"

#include "core/text/read_xml.h"
#include "engine/data/resources.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

TEST(HelperTest, OnlyAVietnameseDeviceReadsVietnamese) {
  // French stands for a language that falls back to the English table.
  for (const auto& [language, table] : {std::pair{"vi", "vi"}, {"fr", "en"}}) {
    RecordingDevice device;
    device.info.language = language;
    const Engine engine({.device = &device});
    Helper::Init();
    Helper::SetLang();
    EXPECT_EQ(Helper::GetText("cancel"), Resources::LoadJson("cod_strings")[table]["cancel"].String());
    EXPECT_FALSE(Helper::GetText("fr", "cancel"));
  }
}

TEST(ReadXmlTest, SearchesTheChosenList) {
  const Resources::Override missions("missions", "<Missions><a/><b><m id='1'/><m id='2'>two</m><m/></b></Missions>");
  const ReadXML reader("missions", 1);
  EXPECT_EQ(reader.getDataByValue("id", "2")->Text(), "two");
  EXPECT_THROW(reader.getDataByValue("id", "3"), DataError);
  // Index 1 chose b, which holds three m entries, so 3 is one past the end.
  EXPECT_FALSE(reader.getDataByIndex(3));
  EXPECT_TRUE(reader.getDataByName("a"));
}

}  // namespace
}  // namespace dusk
