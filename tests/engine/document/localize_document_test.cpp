// Scene documents name the translated picture "Localize" with its "term".
#include <gtest/gtest.h>

#include "document_test_support.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"

namespace qe::document_test {
namespace {

TEST_F(DocumentTest, ALocalizedImageOfASceneShowsTheCurrentLanguagesPicture) {
  // The plain name serves English; the Japanese picture adds the language code in brackets.
  for (const char* name : {"quit-title", "quit-title(ja)"})
    engine.System<SpriteLibrary>().Add(MakeSprite(name, {1, 1}));
  auto& localization = engine.System<Localization>();
  localization.SetLanguages({{"en", "English"}, {"ja", "Japanese"}});
  // Chosen before loading, so the first check covers the picture picked while the scene is made.
  localization.SetCurrentLanguageCode("ja");
  // The Image names no sprite of its own, so whatever it shows comes from Localize.
  Write("scenes", "Localized", R"({"format": 1, "objects": [{"name": "Title", "components": [
      {"type": "Image"}, {"type": "Localize", "term": "quit-title"}]}]})");

  const Status loaded = engine.LoadScene("Localized");
  ASSERT_TRUE(loaded) << loaded.Message();
  Image* image = Get<Image>("Title");
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_EQ(image->sprite->name, "quit-title(ja)");
  // No reload and no frame follows: the switch itself must update the live Image.
  localization.SetCurrentLanguageCode("en");
  EXPECT_EQ(image->sprite->name, "quit-title");
}

}  // namespace
}  // namespace qe::document_test
