/*
 * Loads small config files from a temporary folder. Settings are checked while loading, and an
 * error starts with the file's path and the entry at fault.
 */
#include "engine/platform/config.h"

#include <gmock/gmock.h>

#include "support/temp_dir.h"

namespace dusk {
namespace {

TEST(Config, FindsTheCertificateFileBesideItself) {
  const TempDir folder;
  const std::string caFile = folder.Write("ca.pem", "");
  // The relative name is looked up in the config's own folder, whatever the working directory is.
  const Config config = Config::Load(folder.Write("c.json", R"({"caFile": "ca.pem", "services": {"feed": "x"}})"));
  EXPECT_EQ(config.caFile, caFile);
  EXPECT_EQ(config.services.String("feed", ""), "x");
}

TEST(Config, NamesTheEntryAtFault) {
  const TempDir folder;
  const std::pair<const char*, const char*> cases[] = {
      {"{", "parse error at line 1"},
      {"[]", "the document is not an object"},
      {R"({"linkScheme": []})", "linkScheme is not a known setting"},
      {R"({"linkSchemes": ["market", ""]})", "linkSchemes[1] is not a link scheme"},
      {R"({"caFile": "none.pem"})", "caFile names a file that cannot be read"},
      {R"({"services": 1})", "services is not an object"},
  };
  for (const auto& [text, problem] : cases) {
    const std::string path = folder.Write("c.json", text);
    // Only the start is compared, which leaves the parser free to add details.
    EXPECT_THAT([&] { Config::Load(path); },
                testing::ThrowsMessage<DataError>(testing::StartsWith(path + ": " + problem)));
  }
}

}  // namespace
}  // namespace dusk
