/*
 * Checks that a Localize component gives its Image the sprite named after its term, preferring a
 * variant with the current code in brackets, such as "title(ja)". The fixture fills the engine's
 * SpriteLibrary with a term that has a variant and one that has none, and the tests change the
 * language through the engine's Localization system.
 */
#include "engine/localization/localize.h"

#include <gtest/gtest.h>

#include "engine/localization/localization.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"

namespace qe {
namespace {

class LocalizeTest : public ::testing::Test {
 protected:
  LocalizeTest() {
    localization.SetLanguages({{"en", "English"}, {"ja", "Japanese"}, {"fi", "Finnish"}});
    auto& sprites = engine.System<SpriteLibrary>();
    for (const char* name : {"title", "title(ja)", "plain"}) sprites.Add(MakeSprite(name, {1, 1}));
  }
  // An image whose Localize has `term` from the start, as a document builds it.
  Image* Localized(const char* term) {
    GameObject* object = engine.CreateObject(term);
    // The object stays inactive while it is built, because the component must not wake before
    // `term` is set.
    object->SetActive(false);
    auto* image = object->AddComponent<Image>();
    object->AddComponent<Localize>()->term = term;
    object->SetActive(true);
    return image;
  }
  static std::string Shown(const Image* image) { return image->sprite ? image->sprite->name : "(none)"; }

  Engine engine;
  // Bound from `engine`, so it has to be declared after it: members are initialised in declaration
  // order.
  Localization& localization = engine.System<Localization>();
};

TEST_F(LocalizeTest, ShowsTheCurrentLanguagesPictureWhenThereIsOneAndFollowsChanges) {
  Image* title = Localized("title");
  Image* plain = Localized("plain");
  // "fi" has no variant and must return to the plain picture instead of keeping the Japanese one,
  // and the second "ja" shows that the variant comes back.
  const std::pair<const char*, const char*> cases[] = {
      {"en", "title"}, {"ja", "title(ja)"}, {"fi", "title"}, {"ja", "title(ja)"}};
  for (const auto& [code, sprite] : cases) {
    SCOPED_TRACE(code);
    localization.SetCurrentLanguageCode(code);
    EXPECT_EQ(Shown(title), sprite);
    EXPECT_EQ(Shown(plain), "plain");  // no variant of its own: always the term's picture
  }
}

TEST_F(LocalizeTest, WakesInTheLanguageChosenBefore) {
  localization.SetCurrentLanguageCode("ja");
  EXPECT_EQ(Shown(Localized("title")), "title(ja)");
}

TEST_F(LocalizeTest, StopsListeningWhenDestroyed) {
  Image* title = Localized("title");
  engine.Destroy(&title->GetGameObject());
  // Checked before the language changes, so a listener left behind is reported here first.
  EXPECT_TRUE(localization.onLanguageChanged.Empty());
  localization.SetCurrentLanguageCode("ja");  // would reach a destroyed component
}

}  // namespace
}  // namespace qe
