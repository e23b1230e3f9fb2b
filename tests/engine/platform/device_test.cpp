/*
 * Checks the parsing of locale names and the filter on links to open.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

TEST(Device, ReadsLanguageAndRegionFromTheLocale) {
  // Encoding and modifier are dropped; a missing region becomes US, and C and POSIX read as
  // American English.
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt BR"}, {"it_IT@euro", "it IT"}, {"vi", "vi US"}, {"C.UTF-8", "en US"}, {"POSIX", "en US"}};
  for (const auto& [locale, expected] : cases) {
    const DeviceInfo info = ParseLocale(locale);
    EXPECT_EQ(info.language + ' ' + info.region, expected);
  }
}

TEST(Device, OpensOnlyLinksOfAnAllowedScheme) {
  RecordingDevice backend;
  const Device device(backend, {"market"});
  // The scheme is matched without regard to case, and the rest is passed on unchanged.
  const std::vector<std::string> allowed = {"https://example.org/?a=$(b);c", "HTTP://example.org", "market://details"};
  for (const std::string& url : allowed) EXPECT_TRUE(Device::OpenUrl(url));
  for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "httpx://a", "http://a\nb", " http://a"}) {
    EXPECT_FALSE(Device::OpenUrl(url)) << url;
  }
  // Refused links never reached the backend.
  EXPECT_EQ(backend.openedUrls, allowed);
}

}  // namespace
}  // namespace dusk
