/*
 * Feeds JSON texts to the two document parsers and checks what they accept. Metadata is all or
 * nothing, since a bad field refuses the whole document. Content is read entry by entry, so a bad
 * app is set aside in skipped while its neighbours are kept, and only a document without a usable
 * apps array is refused.
 */
#include "shelf/shelf_documents.h"

#include <gtest/gtest.h>

namespace StageUtils::Shelf {
namespace {

TEST(ShelfMetadataTest, AGoodDocumentGivesTheHashAndTheTwoAddresses) {
  const auto metadata = ParseShelfMetadata(
      R"({"md5": "abc", "root": "https://s.example.org/img", "data": "https://s.example.org/content.en.json"})");
  // The streamed message gives the parser's reason, and the assert stops the test before the
  // fields of a failed result are read.
  ASSERT_TRUE(metadata) << metadata.Message();
  EXPECT_EQ(metadata->md5, "abc");
  EXPECT_EQ(metadata->root, "https://s.example.org/img");
  EXPECT_EQ(metadata->data, "https://s.example.org/content.en.json");
}

TEST(ShelfMetadataTest, EveryFieldMustBeThereAsATextAndTheAddressesSafe) {
  // Most rows spoil one field of an otherwise good document: a missing or numeric md5, a root
  // given as an array or over plain http, and a data address that is a local file, ends in ".." or
  // does not end in .json. The last two are an array at the top level and a text that is not JSON.
  const char* refused[] = {
      R"({"md5": "", "root": "", "data": ""})",
      R"({"root": "https://s.example.org/img", "data": "https://s.example.org/c.json"})",
      R"({"md5": 5, "root": "https://s.example.org/img", "data": "https://s.example.org/c.json"})",
      R"({"md5": "a", "root": ["https://s.example.org/img"], "data": "https://s.example.org/c.json"})",
      R"({"md5": "a", "root": "http://s.example.org/img", "data": "https://s.example.org/c.json"})",
      R"({"md5": "a", "root": "https://s.example.org/img", "data": "file:///etc/passwd"})",
      R"({"md5": "a", "root": "https://s.example.org/img", "data": "https://s.example.org/x/.."})",
      R"({"md5": "a", "root": "https://s.example.org/img", "data": "https://s.example.org/c.html"})",
      R"(["md5", "root", "data"])",
      "<html>Not here</html>",
  };
  for (const char* text : refused) EXPECT_FALSE(ParseShelfMetadata(text)) << text;
}

TEST(ShelfContentTest, AppsAreReadInServerOrderWithEveryField) {
  const auto content = ParseShelfContent(R"({"badge": "badge.png", "md5": {"x": "y"}, "apps": [
    {"bundleId": "org.kde.gcompris", "title": "T", "description": "D", "featured_title": "FT",
     "featured_description": "FD", "icon": "org.kde.gcompris-icon.png", "banner": "gcompris-banner.png",
     "url": "https://gcompris.net/", "serverDefinedScore": 4, "score": 7, "countries": ["US", "GB"]},
    null,
    {"bundleId": "org.kde.blinken", "icon": "org.kde.blinken-icon.png", "banner": "blinken-banner.png"}]})");
  ASSERT_TRUE(content) << content.Message();
  EXPECT_EQ(content->badge, "badge.png");
  // The null between the two apps adds neither an app nor a skipped entry, so the array of three
  // gives two apps and an empty skipped list.
  ASSERT_EQ(content->apps.size(), 2u);
  const ShelfItemInfo& first = *content->apps[0];
  EXPECT_EQ(first.bundleId, "org.kde.gcompris");
  // Joining the four texts checks them together: T, D, FT and FD give "TDFTFD", and two swapped
  // fields would give another order.
  EXPECT_EQ(first.title + first.description + first.featured_title + first.featured_description, "TDFTFD");
  EXPECT_EQ(first.url, "https://gcompris.net/");
  EXPECT_EQ(first.serverDefinedScore, 4);
  EXPECT_EQ(first.score, 7);
  EXPECT_EQ(first.countries, (std::vector<std::string>{"US", "GB"}));
  // The second app has just its id and picture names. The other fields are optional, and absent
  // countries give an empty list.
  EXPECT_EQ(content->apps[1]->bundleId, "org.kde.blinken");
  EXPECT_TRUE(content->apps[1]->countries.empty());
  EXPECT_TRUE(content->skipped.empty());
}

TEST(ShelfContentTest, AnEntryWithAHostileNameOrAWrongTypeIsSkippedAndTheRestKept) {
  const std::string good = R"({"bundleId": "org.kde.blinken", "icon": "i.png", "banner": "b.png"})";
  // The first five rows spoil a picture name, the next two the bundle id, and three more give an
  // optional field the wrong type. An optional field may be absent, but a wrong type costs the
  // whole entry. The last row is a plain string where an object belongs; unlike null, it counts as
  // skipped.
  const std::string hostile[] = {
      R"({"bundleId": "org.kde.x", "icon": "../prefs.json", "banner": "b.png"})",
      R"({"bundleId": "org.kde.x", "icon": "/etc/passwd", "banner": "b.png"})",
      R"({"bundleId": "org.kde.x", "icon": "i.png", "banner": ".."})",
      R"({"bundleId": "org.kde.x", "icon": "", "banner": "b.png"})",
      R"({"bundleId": "org.kde.x", "icon": ")" + std::string(300, 'a') + R"(", "banner": "b.png"})",
      R"({"bundleId": "../../x", "icon": "i.png", "banner": "b.png"})",
      R"({"bundleId": 12, "icon": "i.png", "banner": "b.png"})",
      R"({"bundleId": "org.kde.x", "icon": "i.png", "banner": "b.png", "score": "high"})",
      R"({"bundleId": "org.kde.x", "icon": "i.png", "banner": "b.png", "countries": "US"})",
      R"({"bundleId": "org.kde.x", "icon": "i.png", "banner": "b.png", "title": ["T"]})",
      R"("org.kde.x")",
  };
  for (const std::string& entry : hostile) {
    // The bad entry is placed before the good one, so the parser has to carry on past it to find
    // org.kde.blinken.
    const auto content = ParseShelfContent(R"({"badge": "badge.png", "apps": [)" + entry + ", " + good + "]}");
    ASSERT_TRUE(content) << entry;
    ASSERT_EQ(content->apps.size(), 1u) << entry;
    EXPECT_EQ(content->apps[0]->bundleId, "org.kde.blinken");
    EXPECT_EQ(content->skipped.size(), 1u) << entry;
  }
}

TEST(ShelfContentTest, AHostileBadgeIsLeftOutAndADocumentWithoutAppsRefused) {
  // An empty apps array is a valid document, and a bad badge name becomes an empty one without
  // refusing the rest. The loop below shows the contrast: apps missing or given as an object is
  // refused.
  const auto content = ParseShelfContent(R"({"badge": "../prefs.json", "apps": []})");
  ASSERT_TRUE(content);
  EXPECT_EQ(content->badge, "");
  for (const char* text : {R"({"badge": "b.png"})", R"({"apps": {}})", "<html>", ""})
    EXPECT_FALSE(ParseShelfContent(text)) << text;
}

}  // namespace
}  // namespace StageUtils::Shelf
