#include "engine/storage/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace qe {
namespace {

TEST(Utf8Test, AcceptsWellFormedTextAndRefusesTheRest) {
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {"", true},
      {"plain ascii", true},
      {std::string("nul\0", 4), true},
      {"\xc3\xa9", true},               // é
      {"\xe2\x82\xac", true},           // €
      {"\xf0\x9f\xa6\x8a", true},       // 🦊
      {"\xf4\x8f\xbf\xbf", true},       // U+10FFFF, the last code point
      {"\xef\xbf\xbd", true},           // U+FFFD
      {"\x80", false},                  // continuation without a lead
      {"\xc3", false},                  // cut short
      {"\xe2\x82", false},              // cut short
      {"\xc3\x28", false},              // lead followed by a non-continuation
      {"\xc0\xaf", false},              // overlong '/'
      {"\xe0\x80\xaf", false},          // overlong '/'
      {"\xf0\x80\x80\xaf", false},      // overlong '/'
      {"\xed\xa0\x80", false},          // surrogate half U+D800
      {"\xf4\x90\x80\x80", false},      // beyond U+10FFFF
      {"\xf8\x88\x80\x80\x80", false},  // five-byte form
      {"\xff", false},
      {"ok \xc3\xa9 then \xfe", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << ::testing::PrintToString(c.text);
}

}  // namespace
}  // namespace qe
