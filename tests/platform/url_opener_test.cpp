/*
 * Runs a table of addresses through OpenUrlChecked and compares the verdicts with what a recording
 * device was really given. Only http, https and mailto pass, whatever the case of the scheme, and
 * only with something to open after it: a host or a mailbox. Blanks and line breaks are refused,
 * while an encoded %20 passes.
 */
#include "platform/url_opener.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "platform/recording_device_services.h"

namespace quillory::platform {
namespace {

TEST(UrlOpenerTest, OnlyWebAndMailAddressesAreHandedOnAsTheyStand) {
  qe::Engine engine;
  auto& device = RecordingDeviceServices::InstallOn(engine);
  qe::LogCapture log;
  const struct {
    const char* address;
    bool opens;
  } cases[] = {
      {"https://maker.example/privacy-policy/", true},
      {"HTTP://maker.example", true},
      {"mailto:help@maker.example?subject=Quillory%20build%2057%20Feedback", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"amzn://apps/android?p=com.zarvino.quillory", false},
      {"--help", false},
      {"https://", false},
      {"https:///etc", false},
      {"mailto:", false},
      {"/privacy-policy/", false},
      {"", false},
      {"https://maker.example/a b", false},
      {"https://maker.example/\n--version", false},
      {"https://maker.example/;$(reboot)", true},  // one argument, no shell: harmless text
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(OpenUrlChecked(engine, c.address), c.opens);
    if (c.opens) expected.push_back(c.address);
  }
  // Compared once after the loop, so a refused address that still reached the device, a changed
  // text or a wrong order would all show.
  EXPECT_EQ(device.openedAddresses, expected);
  EXPECT_TRUE(log.Contains("URL opener: refused 'javascript:alert(1)'"));
}

}  // namespace
}  // namespace quillory::platform
