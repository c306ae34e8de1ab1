/*
 * Checks the text behind the page's links without an engine or a device. LinkAddress turns a link
 * id, the settings and a build number into an address, or into nullopt when there is nothing fit
 * to open. ApplicationNameOf cuts a readable name out of the application id, and that name opens
 * the subject of the feedback mail.
 */
#include "parents/page/page_addresses.h"

#include <gtest/gtest.h>

namespace quillory::parents {
namespace {

platform::AppSettings Settings(std::string site, std::string mailbox, std::string id = "com.zarvino.quillory") {
  platform::AppSettings settings;
  settings.makerWebsite = std::move(site);
  settings.supportMailbox = std::move(mailbox);
  settings.feedbackMailbox = "amazon@maker.example";
  settings.applicationId = std::move(id);
  return settings;
}

TEST(PageAddressesTest, EachLinkIdHasItsAddressOrNone) {
  const struct {
    const char* id;
    platform::AppSettings settings;
    const char* build;
    std::optional<std::string> address;
  } cases[] = {
      {"privacy", Settings("https://maker.example/", ""), "", "https://maker.example/privacy-policy/"},
      {"privacy", Settings("https://maker.example", ""), "", "https://maker.example/privacy-policy/"},
      {"terms", Settings("https://maker.example/", ""), "", "https://maker.example/terms-of-use"},
      {"privacy", Settings("", ""), "", std::nullopt},  // no site: not "/privacy-policy/"
      {"contact_us", Settings("", "help@maker.example"), "57",
       "mailto:help@maker.example?subject=Quillory%20build%2057%20Feedback"},
      // The whole subject is encoded, not only its spaces.
      {"contact_us", Settings("", "help@maker.example", "com.zarvino.sort.and.go"), "5&b=#1",
       "mailto:help@maker.example?subject=Sort%20and%20go%20build%205%26b%3D%231%20Feedback"},
      // An id of at most 12 characters leaves the name empty.
      {"contact_us", Settings("", "help@maker.example", "com.x"), "57",
       "mailto:help@maker.example?subject=%20build%2057%20Feedback"},
      {"contact_us", Settings("", "help@maker.example?cc=other@example.com"), "57", std::nullopt},
      {"contact_us", Settings("", "help@maker.example&body=hi"), "57", std::nullopt},
      {"contact_us", Settings("", "help@maker.example,other@example.com"), "57", std::nullopt},
      {"contact_us", Settings("", ""), "57", std::nullopt},
      {"cookies", Settings("https://maker.example/", "help@maker.example"), "57", std::nullopt},
  };
  for (const auto& c : cases) {
    // Several rows share the id contact_us, so the mailbox is needed to tell a failing row apart.
    SCOPED_TRACE(std::string(c.id) + " " + c.settings.supportMailbox);
    EXPECT_EQ(LinkAddress(c.id, c.settings, c.build), c.address);
  }
}

// Both mailboxes are set here, so the result shows that the store flavour alone decides between
// them; the subject stays the same.
TEST(PageAddressesTest, AnAmazonBuildWritesToItsOwnMailbox) {
  platform::AppSettings settings = Settings("", "help@maker.example");
  settings.storeFlavour = platform::StoreFlavour::Amazon;
  EXPECT_EQ(LinkAddress("contact_us", settings, "57"),
            "mailto:amazon@maker.example?subject=Quillory%20build%2057%20Feedback");
}

// The prefix "com.zarvino." is 12 characters long. Dots after it become spaces and only the very
// first letter is raised, so "sort.shapes" gives "Sort shapes", not "Sort Shapes".
TEST(PageAddressesTest, TheNameIsTheIdAfterItsPrefixWithSpacesAndACapital) {
  EXPECT_EQ(ApplicationNameOf("com.zarvino.quillory"), "Quillory");
  EXPECT_EQ(ApplicationNameOf("com.zarvino.q"), "Q");
  EXPECT_EQ(ApplicationNameOf("com.zarvino.sort.shapes"), "Sort shapes");
  EXPECT_EQ(ApplicationNameOf("com.zarvino."), "");
}

}  // namespace
}  // namespace quillory::parents
