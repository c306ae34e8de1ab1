// The queries of Actions and the picture loader.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/storage/temp_folder.h"
#include "utils/actions.h"
#include "utils/utils_fixture.h"

namespace StageUtils {
namespace {

using qe::testing::TempFolder;
using qe::testing::WriteFile;
using testing::ExpectNear;

class ActionsQueriesTest : public testing::UtilsFixture {};

// The second child is moved to the front, so the expected order differs from the order of
// creation. The grandchild must not appear, as only direct children count.
TEST_F(ActionsQueriesTest, ChildrenComeInChildOrder) {
  qe::GameObject& parent = NewObject("parent");
  qe::GameObject& b = NewObject("b", &parent);
  qe::GameObject& a = NewObject("a", &parent);
  NewObject("grandchild", &a);
  a.GetTransform().SetAsFirstSibling();
  const std::vector<qe::GameObject*> expected{&a, &b};
  EXPECT_EQ(Actions::ChildrenOfGameobject(parent), expected);
  EXPECT_EQ(Actions::GetChildrenOfGameobject(parent), expected);
  EXPECT_TRUE(Actions::ChildrenOfGameobject(b).empty());
}

TEST_F(ActionsQueriesTest, ScreenSizeInPointsCountsFromTheLowerLeftCorner) {
  SetScreen(2000, 1000);  // 20 × 10 world units
  // The argument is a share of the screen size, measured from the lower left corner at (-10, -5):
  // without one the result is the upper right corner, 0.5 gives -10 + 10 = 0 and -5 + 5 = 0, and 0
  // gives the corner itself.
  ExpectNear(Actions::getScreenSizeInPoints(), {10, 5});
  ExpectNear(Actions::getScreenSizeInPoints(0.5f), {0, 0});
  ExpectNear(Actions::getScreenSizeInPoints(0), {-10, -5});
  EXPECT_EQ(Actions::ConvertV3ToV2({1, 2, 3}), (qe::Vec2{1, 2}));
}

TEST_F(ActionsQueriesTest, AnObjectIsInTheColliderReportedAtItsPosition) {
  qe::GameObject& slot = NewObject("slot");
  slot.AddComponent<qe::BoxCollider2D>()->size = {2, 2};
  qe::GameObject& item = NewObject("item");
  qe::GameObject& bare = NewObject("bare");

  // The 2 × 2 box reaches from -1 to 1 on both axes, so this point is inside. The depth of 7 must
  // make no difference.
  item.GetTransform().SetPosition({0.5f, -0.5f, 7});
  EXPECT_TRUE(Actions::IsObjectInCollider(item, slot));
  item.GetTransform().SetPosition({3, 0, 0});
  EXPECT_FALSE(Actions::IsObjectInCollider(item, slot));
  // Nothing at the point and no collider on the other object is not a match.
  EXPECT_FALSE(Actions::IsObjectInCollider(item, bare));
}

// Both boxes lie at the same place as the item, yet only one is reported for the point, here the
// one made first. The item therefore does not count as inside the second, though it overlaps it
// just as much.
TEST_F(ActionsQueriesTest, OnlyTheFirstColliderAtThePointCounts) {
  qe::GameObject& lower = NewObject("lower");
  lower.AddComponent<qe::BoxCollider2D>();
  qe::GameObject& upper = NewObject("upper");
  upper.AddComponent<qe::BoxCollider2D>();
  qe::GameObject& item = NewObject("item");
  EXPECT_TRUE(Actions::IsObjectInCollider(item, lower));
  EXPECT_FALSE(Actions::IsObjectInCollider(item, upper));
}

// An animation with nothing but the two fields the time query is tested on.
qe::Animation Lasting(std::string name, float duration) {
  qe::Animation animation;
  animation.name = std::move(name);
  animation.duration = duration;
  return animation;
}

// Two animations are called "idle", and the later one's 2.25 s wins over 1.5 s. A name that
// differs in case, an empty name and an animator without data all give 0 and no error.
TEST_F(ActionsQueriesTest, AnimationTimeIsTheLengthOfTheLastAnimationOfThatName) {
  auto data = std::make_shared<qe::SkeletonData>();
  data->animations = {Lasting("idle", 1.5f), Lasting("jump", 0.4f), Lasting("idle", 2.25f)};
  auto* animator = NewObject("animated").AddComponent<qe::SkeletonAnimation>();
  EXPECT_EQ(Actions::AnimationTime(*animator, "idle"), 0);  // no skeleton asset yet
  animator->SetSkeletonData(data);
  EXPECT_EQ(Actions::AnimationTime(*animator, "idle"), 2.25f);
  EXPECT_EQ(Actions::AnimationTime(*animator, "jump"), 0.4f);
  EXPECT_EQ(Actions::AnimationTime(*animator, "Jump"), 0);
  EXPECT_EQ(Actions::AnimationTime(*animator, ""), 0);
}

// A PNG signature and IHDR chunk header of the given size (all the loader reads of it).
std::string PngHeader(int width, int height) {
  // The length is given because the text contains zero bytes, at the first of which a plain C
  // string would end.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // Each size is written as four bytes, highest first: 512 becomes 00 00 02 00.
  for (int value : {width, height})
    for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((value >> shift) & 0xFF);
  return bytes + std::string("\x08\x06\0\0\0", 5);
}

// The start of a JPEG file: SOI, an APP0 segment, then a baseline frame header.
std::string JpegHeader(int width, int height) {
  std::string bytes("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
  bytes += std::string("\xFF\xC0\x00\x11\x08", 5);
  // A JPEG frame header holds the height before the width, in two bytes each, high byte first: 480
  // becomes 01 E0 and 640 becomes 02 80.
  for (int value : {height, width}) {
    bytes += static_cast<char>((value >> 8) & 0xFF);
    bytes += static_cast<char>(value & 0xFF);
  }
  return bytes + std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
}

TEST_F(ActionsQueriesTest, LoadsPicturesNamedAfterTheFile) {
  TempFolder folder;
  const std::string png = (folder / "com.maker.app-icon.png").string();
  const std::string jpeg = (folder / "banner.jpg").string();
  WriteFile(png, PngHeader(512, 256));
  WriteFile(jpeg, JpegHeader(640, 480));

  const std::optional<Texture> icon = Actions::LoadPNG(png);
  ASSERT_TRUE(icon);
  // The name stops at the first dot, not at the extension, so "com.maker.app-icon.png" is just
  // "com".
  EXPECT_EQ(icon->name, "com");
  EXPECT_EQ(icon->path, png);
  EXPECT_EQ(icon->width, 512);
  EXPECT_EQ(icon->height, 256);
  const qe::SpriteRef sprite = icon->ToSprite();
  // A hundred pixels make one world unit: 512 × 256 pixels become 5.12 × 2.56 units.
  EXPECT_EQ(sprite->size, (qe::Vec2{5.12f, 2.56f}));
  EXPECT_EQ(sprite->pivot, (qe::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(sprite->path, png);

  // Despite its name, LoadPNG takes JPEG files as well.
  const std::optional<Texture> banner = Actions::LoadPNG(jpeg);
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->name, "banner");
  EXPECT_EQ(banner->width, 640);
  EXPECT_EQ(banner->height, 480);
}

TEST_F(ActionsQueriesTest, APathWithoutSlashIsNamedUpToItsFirstDot) {
  TempFolder folder;
  WriteFile(folder / "app.icon.png", PngHeader(4, 4));
  const std::filesystem::path previous = std::filesystem::current_path();
  // The loader has to be given a bare file name, so the working directory moves to the folder for
  // this one call.
  std::filesystem::current_path(folder.Path());
  const std::optional<Texture> texture = Actions::LoadPNG("app.icon.png");
  // Restored before the assertion, which leaves the test when it fails and would leave later tests
  // in the wrong directory.
  std::filesystem::current_path(previous);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->name, "app");
}

TEST_F(ActionsQueriesTest, NoFileOrNoPictureGivesNone) {
  TempFolder folder;
  WriteFile(folder / "notes.png", "not a picture at all");
  // The size starts after 25 bytes, so a cut at 26 leaves one byte of the height and no width.
  WriteFile(folder / "cut.jpg", JpegHeader(640, 480).substr(0, 26));
  // A folder with a picture's name exists on disk but is not a file to read.
  std::filesystem::create_directory(folder / "folder.png");
  EXPECT_FALSE(Actions::LoadPNG((folder / "missing.png").string()));
  EXPECT_FALSE(Actions::LoadPNG((folder / "notes.png").string()));
  EXPECT_FALSE(Actions::LoadPNG((folder / "cut.jpg").string()));
  EXPECT_FALSE(Actions::LoadPNG((folder / "folder.png").string()));
}

}  // namespace
}  // namespace StageUtils
