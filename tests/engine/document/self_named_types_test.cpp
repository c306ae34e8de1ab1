/*
 * Registers types that bring their own document name and field list, then checks what the registry
 * recorded and that a scene can use them. The sample types cover an enum, a record holding it, a
 * base component and two components derived from that base. One nested type list feeds them all to
 * a registry, either a fresh one or the fixture's own, which has to know them before a scene that
 * names them is loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "document_test_support.h"

namespace qe::document_test {
namespace {

// Types that carry their document names, as the game's own do.
enum class Weather { Sunny = 1, Rainy = 4 };

// The argument's value is ignored; its type is what selects this overload. Names are paired with
// values explicitly, so Rainy is recorded as 4 and not as its position in the list.
EnumDescription<Weather> DescribeEnum(Weather) {
  return {"Weather", {{"Sunny", Weather::Sunny}, {"Rainy", Weather::Rainy}}};
}

struct Forecast {
  static constexpr DocumentType kDocumentType{"Forecast"};
  static void Describe(Fields<Forecast>& fields) { fields.Field("weather", &Forecast::weather); }
  Weather weather = Weather::Sunny;
};

class Station : public Component {
 public:
  // BaseOnly makes the type known for its fields and for IsA, but leaves it without a create
  // function.
  static constexpr DocumentType kDocumentType{"Station", DocumentType::BaseOnly};
  static void Describe(Fields<Station>& fields) { fields.Field("city", &Station::city); }
  std::string city;
};

class Mast : public Station {
 public:
  static constexpr DocumentType kDocumentType{"Mast"};
  // Base<Station>() comes first, so the inherited city is listed before days. The test below
  // compares the fields in that order.
  static void Describe(Fields<Mast>& fields) { fields.Base<Station>().Field("days", &Mast::days); }
  std::vector<Forecast> days;
};

class Buoy : public Station {
 public:
  static constexpr DocumentType kDocumentType{"Buoy"};
  // With no fields of its own, the type still has to name its base, or city would be missing from
  // its list.
  static void Describe(Fields<Buoy>& fields) { fields.Base<Station>(); }
};

using WeatherTypes = TypeList<Weather, Forecast, Station, TypeList<Mast, Buoy>>;

// Gives one "name: kind" text for each field, inherited ones included. The type must be registered
// already, as the result of FindComponent is dereferenced.
std::vector<std::string> FieldsOf(const ComponentRegistry& registry, const char* type) {
  std::vector<std::string> fields;
  for (const FieldDecl* field : registry.FieldsOf(*registry.FindComponent(type)))
    fields.push_back(field->name + ": " + field->kind(registry));
  return fields;
}

TEST(SelfNamedTypesTest, OneListRegistersComponentsBasesRecordsAndEnumsUnderTheirOwnNames) {
  ComponentRegistry registry;
  // Mast and Buoy sit in a list inside the list, so finding them below also shows that nested
  // lists are unfolded.
  registry.Register<WeatherTypes>();

  ASSERT_NE(registry.FindComponent("Mast"), nullptr);
  EXPECT_TRUE(registry.FindComponent("Mast")->create);
  EXPECT_FALSE(registry.FindComponent("Station")->create);  // a base only: documents don't place it
  EXPECT_TRUE(registry.IsA(*registry.FindComponent("Buoy"), typeid(Station)));
  EXPECT_THAT(FieldsOf(registry, "Mast"), ::testing::ElementsAre("city: text", "days: list of Forecast"));
  EXPECT_THAT(FieldsOf(registry, "Buoy"), ::testing::ElementsAre("city: text"));
  ASSERT_NE(registry.FindRecord(typeid(Forecast)), nullptr);
  EXPECT_EQ(registry.FindRecord(typeid(Forecast))->name, "Forecast");
  const EnumDecl* weather = registry.FindEnum(typeid(Weather));
  ASSERT_NE(weather, nullptr);
  EXPECT_EQ(weather->name, "Weather");
  // The values are stored as 64-bit integers whatever the enum's own underlying type is, hence the
  // spelled-out pair type.
  EXPECT_THAT(weather->values, ::testing::ElementsAre(std::pair<std::string, std::int64_t>{"Sunny", 1},
                                                      std::pair<std::string, std::int64_t>{"Rainy", 4}));
}

TEST(SelfNamedTypesTest, ATypeListedTwiceIsRefusedAsARepeatedRegistrationIs) {
  ComponentRegistry registry;
  registry.Register<Station, Mast>();
  EXPECT_THROW(registry.Register<Mast>(), std::logic_error);
  // Buoy itself is new to this registry; it is refused because the name Mast is already taken.
  // Types and names must both be unique.
  EXPECT_THROW(registry.Register<Buoy>("Mast"), std::logic_error);
}

TEST_F(DocumentTest, ASelfNamedTypeLoadsFromADocumentWithItsBaseFieldsAndRecords) {
  registry.Register<WeatherTypes>();
  // The second day is an empty record, so its weather stays at the member's initial value, Sunny,
  // while the first is read by name as Rainy.
  Write("scenes", "Coast", R"({"format": 1, "objects": [{"name": "A", "components": [
          {"type": "Mast", "city": "Brest", "days": [{"weather": "Rainy"}, {}]}]}]})");
  const Status loaded = engine.LoadScene("Coast");
  ASSERT_TRUE(loaded) << loaded.Message();
  const Mast* mast = Get<Mast>("A");
  ASSERT_NE(mast, nullptr);
  EXPECT_EQ(mast->city, "Brest");
  ASSERT_EQ(mast->days.size(), 2u);
  EXPECT_EQ(mast->days[0].weather, Weather::Rainy);
  EXPECT_EQ(mast->days[1].weather, Weather::Sunny);
}

}  // namespace
}  // namespace qe::document_test
