/*
 * Pins down the rules for text that arrives from the catalogue service or goes out to it. Ids,
 * file names and addresses are tested against tables of accepted and refused texts, and the
 * address builders against the exact result. The predicates take a text and answer yes or no, so
 * nothing here touches the disk or the network.
 */
#include "shelf/shelf_names.h"

#include <gtest/gtest.h>

#include "shelf/shelf_address.h"

namespace StageUtils::Shelf {
namespace {

TEST(ShelfNamesTest, OnlyPackageNamesAreApplicationIds) {
  struct Case {
    std::string id;
    bool accepted;
  };
  // An id needs at least two parts joined by single dots, and a part can't start with a digit. The
  // accented id is split into two literals because a hex escape would otherwise swallow the d and
  // e that follow it. The last id has 252 characters and two well-formed parts, so it is refused
  // for its length.
  const Case cases[] = {
      {"org.kde.gcompris", true},
      {"com.zarvino.kids_pebbles2", true},
      {"a.b", true},
      {"gcompris", false},
      {"", false},
      {"org..kde", false},
      {".org.kde", false},
      {"org.kde.", false},
      {"org.2kde", false},
      {"org.kde/../x", false},
      {"org.kde;rm", false},
      {"org.kde gcompris", false},
      {"org.k\xc3\xa9"
       "de",
       false},
      {"a." + std::string(250, 'b'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPackageName(c.id), c.accepted) << c.id;
}

TEST(ShelfNamesTest, OnlyOnePlainSegmentWithAPictureOrDocumentEndingBecomesAFileName) {
  struct Case {
    std::string name;
    bool image, document;
  };
  // The final ending decides, in either case: .JPG passes while icon.png.part does not. A leading
  // dot, either kind of slash or a percent sign refuses the name, and 296 letters plus ".png" make
  // 300 characters, which is too long.
  const Case cases[] = {
      {"org.kde.gcompris-icon.png", true, false},
      {"banner_1.JPG", true, false},
      {"badge.jpeg", true, false},
      {"content.en.json", false, true},
      {"../prefs.json", false, false},
      {"/etc/passwd", false, false},
      {"/var/icon.png", false, false},
      {"..", false, false},
      {".", false, false},
      {"", false, false},
      {".hidden.png", false, false},
      {"sub/icon.png", false, false},
      {"sub\\icon.png", false, false},
      {"icon.png.part", false, false},
      {"icon.svg", false, false},
      {".png", false, false},
      {std::string(296, 'a') + ".png", false, false},
      {"icon%2e.png", false, false},
  };
  for (const Case& c : cases) {
    // Both predicates are asked about each name, so a JSON name must also fail as a picture and a
    // picture name as a document.
    EXPECT_EQ(IsPlainImageName(c.name), c.image) << c.name;
    EXPECT_EQ(IsPlainDocumentName(c.name), c.document) << c.name;
  }
}

TEST(ShelfNamesTest, CatalogueAddressesAreHttpsTheShippedFilesOrTheLoopbackServer) {
  struct Case {
    const char* address;
    bool accepted;
  };
  // Plain http is accepted for the loopback host alone, and the host has to match as a whole:
  // 127.0.0.1.example.org merely begins like it.
  const Case cases[] = {
      {"https://shelf.example.org/shelf/v3/images", true},
      {"file://shelf/images", true},
      {"http://127.0.0.1:8080/shelf", true},
      {"http://localhost/shelf", true},
      {"http://example.org/shelf", false},
      {"http://127.0.0.1.example.org/shelf", false},
      {"ftp://example.org/shelf", false},
      {"javascript:alert(1)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsCatalogueAddress(c.address), c.accepted) << c.address;
}

TEST(ShelfAddressTest, TheLanguageIsSentAsTheServiceNamesIt) {
  // Hebrew goes out under its older code iw, and Chinese by script, with bare zh taken as
  // traditional. The region is dropped for fr-CA and nl-BE but kept for pt-BR.
  const std::pair<const char*, const char*> cases[] = {
      {"fr-CA", "fr"},   {"fr", "fr"},         {"nl-BE", "nl"},      {"he", "iw"}, {"iw", "iw"},
      {"zh", "zh-hant"}, {"zh-TW", "zh-hant"}, {"zh-CN", "zh-hans"}, {"en", "en"}, {"pt-BR", "pt-BR"},
  };
  for (const auto& [code, sent] : cases) EXPECT_EQ(ServiceLanguage(code), sent) << code;
}

TEST(ShelfAddressTest, TheMetadataAddressNamesTheStoreAndTheLanguage) {
  using quillory::platform::StoreFlavour;
  // The base address may end with a slash or not; the result has a single slash either way. The
  // language passes through the service's naming, so he becomes iw.
  EXPECT_EQ(MetadataAddress("https://s.example.org/shelf/v3/", StoreFlavour::Android, "he"),
            "https://s.example.org/shelf/v3/android/metadata.iw.json");
  EXPECT_EQ(MetadataAddress("https://s.example.org/shelf/v3", StoreFlavour::Amazon, "fr-CA"),
            "https://s.example.org/shelf/v3/amazon/metadata.fr.json");
  // Without a store flavour the ios folder is used.
  EXPECT_EQ(MetadataAddress("file://shelf/", StoreFlavour::None, "en"), "file://shelf/ios/metadata.en.json");
}

}  // namespace
}  // namespace StageUtils::Shelf
