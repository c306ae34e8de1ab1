/*
 * Checks the registry that maps type names in documents to C++ components, records and fields. The
 * first tests use a registry directly, for refused registrations and for the descriptions it gives
 * to tools. The rest go through the document fixture: they register a type, write a scene that
 * uses it and load or prepare that scene, which also covers how asset names are resolved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "document_test_support.h"
#include "engine/ui/image.h"

namespace qe::document_test {
namespace {

// Has no Describe hook, so its field is declared by chaining Field onto Register.
struct Plain : Component {
  int value = 0;
};

// Declares its fields through a public hook.
class Hooked : public Component {
 public:
  // Only code with access to the class may form &Hooked::hidden_, which is why the declaration
  // sits in a member function.
  static void Describe(Fields<Hooked>& fields) { fields.Field("hidden", &Hooked::hidden_); }
  int Hidden() const { return hidden_; }

 private:
  int hidden_ = 0;
};

TEST(ComponentRegistryTest, RefusesTakenNamesAndTypesAndReservedFieldNames) {
  ComponentRegistry registry;
  registry.Register<Plain>("Plain").Field("value", &Plain::value);
  // Three clashes: a name held by another type, a type already registered under another name, and
  // a record wanting a component's name, since both kinds share one set of names.
  EXPECT_THROW(registry.Register<Hooked>("Plain"), std::logic_error);
  EXPECT_THROW(registry.Register<Plain>("Other"), std::logic_error);
  EXPECT_THROW(registry.Record<Spot>("Plain"), std::logic_error);
  EXPECT_THROW(registry.Record<Spot>("Spot").Field("at", &Spot::at).Field("at", &Spot::at), std::logic_error);
  for (const char* reserved : {"type", "enabled", ""}) {
    // A fresh registry each time round, because registering Plain twice would itself throw and
    // hide whether the field name was refused.
    ComponentRegistry other;
    EXPECT_THROW(other.Register<Plain>("Plain").Field(reserved, &Plain::value), std::logic_error) << reserved;
  }
}

TEST(ComponentRegistryTest, ToolsSeeEveryFieldWithItsKind) {
  ComponentRegistry registry;
  RegisterEngineTypes(registry);
  RegisterTestTypes(registry);
  // Gives one "name: kind" text per field. The type must be registered, as the lookup result is
  // dereferenced unchecked.
  auto describe = [&](const char* type) {
    std::vector<std::string> fields;
    for (const FieldDecl* field : registry.FieldsOf(*registry.FindComponent(type)))
      fields.push_back(field->name + ": " + field->kind(registry));
    return fields;
  };
  // ElementsAre fixes the order as well and allows no extra field, so a new field on Image needs a
  // new entry here.
  EXPECT_THAT(describe("Image"), ::testing::ElementsAre("color: Color", "raycastTarget: bool", "sprite: Sprite asset",
                                                        "fillAmount: number", "preserveAspect: bool"));
  // Only a sample of Probe's fields is listed, so adding others doesn't break this check.
  EXPECT_THAT(describe("Probe"),
              ::testing::IsSupersetOf({"mood: Mood", "palette: map of text to Color", "spots: list of Spot",
                                       "renderer: reference to SpriteRenderer", "anchor: reference to a transform",
                                       "spawn: prefab", "frames: list of Sprite asset", "secret: integer"}));
  EXPECT_TRUE(registry.IsA(*registry.FindComponent("Image"), typeid(Graphic)));
  EXPECT_FALSE(registry.IsA(*registry.FindComponent("SpriteRenderer"), typeid(Graphic)));
}

TEST_F(DocumentTest, AHookDeclaresFieldsThatAreNotPublic) {
  // The hook alone is enough, with no Field chain. The source was built before this call and still
  // sees the new type.
  registry.Register<Hooked>("Hooked");
  Write("scenes", "Hooked",
        R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Hooked", "hidden": 9}]}]})");
  const Status loaded = engine.LoadScene("Hooked");
  ASSERT_TRUE(loaded) << loaded.Message();
  EXPECT_EQ(Get<Hooked>("A")->Hidden(), 9);
}

TEST_F(DocumentTest, AnAssetTypeWithoutAResolverSaysSo) {
  // A type local to the test, so no resolver can have been set for it; the fixture sets one for
  // Sprite alone.
  struct Clip {};
  struct Player : Component {
    std::shared_ptr<const Clip> clip;
  };
  registry.Register<Player>("Player").Field("clip", &Player::clip);
  Write("scenes", "Sound",
        R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Player", "clip": "pop"}]}]})");
  const auto prepared = source.Prepare("Sound");
  EXPECT_FALSE(prepared);
  EXPECT_THAT(prepared.Message(),
              ::testing::EndsWith("field 'clip': no asset named 'pop' (no resolver is set for this kind of asset)"));

  auto pop = std::make_shared<const Clip>();
  // The same document now loads, so the earlier refusal was not remembered.
  source.SetAssetResolver<Clip>([&](std::string_view name) { return name == "pop" ? pop : nullptr; });
  ASSERT_TRUE(engine.LoadScene("Sound"));
  EXPECT_EQ(Get<Player>("A")->clip, pop);
}

// A clip whose file is there but refused is only missing: the scene loads and the field stays empty
// (the library logs the file's fault); a name with no file at all is still a fault of the document.
TEST_F(DocumentTest, ABrokenAssetIsEmptyWhileAnAbsentOneRefusesTheDocument) {
  struct Clip {};
  struct Player : Component {
    std::shared_ptr<const Clip> clip;
  };
  registry.Register<Player>("Player").Field("clip", &Player::clip);
  // The first function finds the asset; the second tells whether a name that gave none is known
  // but broken. 'cracked' gets null and true, 'absent' null and false.
  source.SetAssetResolver<Clip>([](std::string_view) { return nullptr; },
                                [](std::string_view name) { return name == "cracked"; });
  Write("scenes", "Cracked",
        R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Player", "clip": "cracked"}]}]})");
  Write("scenes", "Absent",
        R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Player", "clip": "absent"}]}]})");

  const Status cracked = engine.LoadScene("Cracked");
  ASSERT_TRUE(cracked) << cracked.Message();
  EXPECT_EQ(Get<Player>("A")->clip, nullptr);
  const auto absent = source.Prepare("Absent");
  EXPECT_FALSE(absent);
  // The text ends at the name, without the note about a missing resolver, because one is set here.
  EXPECT_THAT(absent.Message(), ::testing::EndsWith("field 'clip': no asset named 'absent'"));
}

}  // namespace
}  // namespace qe::document_test
