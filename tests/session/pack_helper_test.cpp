// Packs as text, their fixed order and advancing through it.
#include "session/pack_helper.h"

#include <gtest/gtest.h>

#include <vector>

namespace QuilloryHelpers {
namespace {

TEST(PackHelperTest, ListsTheBiomesInTheMenuOrder) {
  // The order is compared as well as the contents; the wrap-around test below takes its expected
  // successors from this same list.
  const std::vector<Pack> expected{Pack::Space,  Pack::Sea,  Pack::Desert,   Pack::Arctic,
                                   Pack::Jungle, Pack::City, Pack::WildWest, Pack::Asia};
  EXPECT_EQ(PackHelper::GetAllPacks(), expected);
  EXPECT_EQ(PackHelper::GetDefaultPack(), Pack::Space);
}

TEST(PackHelperTest, EachCallGivesTheCallerAListOfItsOwn) {
  // Clearing the returned vector must not reach the list that the next call returns, which still
  // has its 8 packs.
  std::vector<Pack> mine = PackHelper::GetAllPacks();
  mine.clear();
  EXPECT_EQ(PackHelper::GetAllPacks().size(), 8u);
}

TEST(PackHelperTest, StringFormsGoBothWays) {
  struct Case {
    Pack pack;
    const char* text;
  };
  const Case cases[] = {{Pack::Arctic, "arctic"}, {Pack::Asia, "asia"},         {Pack::City, "city"},
                        {Pack::Desert, "desert"}, {Pack::Jungle, "jungle"},     {Pack::Sea, "sea"},
                        {Pack::Space, "space"},   {Pack::WildWest, "wild-west"}};
  for (const Case& c : cases) {
    EXPECT_EQ(PackHelper::ToString(c.pack), c.text);
    EXPECT_EQ(PackHelper::FromString(c.text), c.pack) << c.text;
  }
}

TEST(PackHelperTest, NoneAndUnknownValuesHaveNoBiomeName) {
  // None has a text of its own here, unlike Level::None, whose text is empty. The empty answers
  // below therefore also show that 8, 10 and -1 are not the value of None.
  EXPECT_EQ(PackHelper::ToString(Pack::None), "none");
  EXPECT_EQ(PackHelper::ToString(static_cast<Pack>(8)), "");
  EXPECT_EQ(PackHelper::ToString(static_cast<Pack>(10)), "");
  EXPECT_EQ(PackHelper::ToString(static_cast<Pack>(-1)), "");
}

TEST(PackHelperTest, FromStringMatchesOnlyTheExactBiomeForms) {
  // Nothing is trimmed, lower-cased or given a missing hyphen. "none" still survives a round trip,
  // but only because any unmatched text reads as None.
  for (const char* text : {"none", "", "Space", "SPACE", "wildwest", "WildWest", " sea", "sea "})
    EXPECT_EQ(PackHelper::FromString(text), Pack::None) << '"' << text << '"';
}

TEST(PackHelperTest, ScenePartsAreTheWordsOfTheSceneNames) {
  // The scene word is a separate form from the stored text: WildWest here, "wild-west" in
  // ToString. None has no scene word, although ToString gives it "none".
  EXPECT_EQ(PackHelper::ScenePart(Pack::WildWest), "WildWest");
  EXPECT_EQ(PackHelper::ScenePart(Pack::Arctic), "Arctic");
  EXPECT_EQ(PackHelper::ScenePart(Pack::None), "");
  EXPECT_EQ(PackHelper::ScenePart(static_cast<Pack>(8)), "");
}

TEST(PackHelperTest, NextFollowsTheOrderAndWrapsAround) {
  const std::vector<Pack> order = PackHelper::GetAllPacks();
  // The modulo brings the last index back to the start: for i = 7 of 8, (7 + 1) % 8 is 0, so Asia
  // is followed by Space. Levels differ here, as their order ends with None.
  for (std::size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(PackHelper::GetNext(order[i]), order[(i + 1) % order.size()]) << PackHelper::ToString(order[i]);
  EXPECT_EQ(PackHelper::GetNext(Pack::Asia), Pack::Space);
}

TEST(PackHelperTest, APackOutsideTheOrderIsFollowedByTheFirst) {
  // None and an unknown value both enter the order at its first pack, so advancing from an unset
  // pack gives a usable one.
  EXPECT_EQ(PackHelper::GetNext(Pack::None), Pack::Space);
  EXPECT_EQ(PackHelper::GetNext(static_cast<Pack>(8)), Pack::Space);
}

}  // namespace
}  // namespace QuilloryHelpers
