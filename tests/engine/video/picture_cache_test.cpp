// Pictures kept between runs read back as the very pixels kept, only for the same document and
// size; a damaged file is ignored, not trusted; the oldest go beyond the cap. A window that finds its
// first picture kept shows it instead of rasterising.
#include "engine/video/picture_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "dummy_window.h"
#include "engine/render/camera.h"
#include "engine/storage/temp_folder.h"
#include "engine/test_sorting_layers.h"
#include "engine/video/sdl_handles.h"
#include "offscreen_fixture.h"

namespace qe {
namespace {

constexpr SDL_Point kSize{40, 30};
// The text serves here as the key a picture is kept under. The pixels stored with it come from
// Pattern, not from rasterising it.
const std::string kDocument = "<svg width=\"40\" height=\"30\"><rect width=\"40\" height=\"30\"/></svg>";

// The pitch is in bytes and may be wider than the pixels of a row, so the step is made on a byte
// pointer before the cast. It holds for 32-bit formats only.
Uint32* Row(SDL_Surface* surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

// Red tells the column and green the row, so a shifted or swapped pixel shows up. The largest
// values, 39 * 6 = 234 and 29 * 8 = 232, still fit a byte, so no two pixels are alike.
SurfacePtr Pattern(Uint8 alpha) {
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, kSize.x, kSize.y, 32, SDL_PIXELFORMAT_ABGR8888));
  for (int y = 0; y < kSize.y; ++y)
    for (int x = 0; x < kSize.x; ++x)
      Row(picture.get(), y)[x] =
          SDL_MapRGBA(picture->format, static_cast<Uint8>(x * 6), static_cast<Uint8>(y * 8), 77, alpha);
  return picture;
}

// Gives each test an empty cache folder and a software renderer that draws into a surface in
// memory, so a loaded texture can be checked byte for byte.
class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The same size and pixel format as Pattern makes, so ShowsPattern can compare raw bytes
    // without converting.
    screen_.reset(SDL_CreateRGBSurfaceWithFormat(0, kSize.x, kSize.y, 32, SDL_PIXELFORMAT_ABGR8888));
    renderer_.reset(SDL_CreateSoftwareRenderer(screen_.get()));
    ASSERT_TRUE(renderer_);
  }
  // The texture's pixels, copied as they are onto the screen.
  bool ShowsPattern(SDL_Texture* texture, const SDL_Surface& pattern) {
    // With blending on, a pattern of alpha 128 would be mixed with what the screen already holds
    // and would not match.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_.get(), texture, nullptr, nullptr);
    // SDL may queue render commands, and the surface is read directly below, so the copy has to be
    // carried out first.
    SDL_RenderFlush(renderer_.get());
    // Row by row, 40 * 4 = 160 bytes at a time, since the two surfaces may differ in pitch and the
    // padding after a row means nothing.
    for (int y = 0; y < kSize.y; ++y)
      if (std::memcmp(Row(screen_.get(), y), static_cast<const Uint8*>(pattern.pixels) + y * pattern.pitch,
                      kSize.x * 4) != 0)
        return false;
    return true;
  }
  TexturePtr Load(const std::string& document, SDL_Point size, bool& opaque) {
    return cache_.Load(renderer_.get(), document, size, opaque);
  }
  // Keeps the last entry it meets, so the answer is definite only while one picture is kept; an
  // empty folder gives an empty path.
  std::filesystem::path TheOnlyFile() {
    std::filesystem::path only;
    for (const auto& entry : std::filesystem::directory_iterator(cache_.Folder())) only = entry.path();
    return only;
  }

  // The order of the members matters: the cache's path is built from the folder, and the renderer
  // is destroyed before the surface it draws into.
  testing::TempFolder folder_;
  PictureCache cache_{folder_.Path() / "pictures"};
  SurfacePtr screen_;
  RendererPtr renderer_;
};

TEST_F(PictureCacheTest, AKeptPictureReadsBackAsItWasOnlyForItsDocumentAndSize) {
  // Starts as the opposite of what is stored below, so the later false must have been written by
  // Load.
  bool opaque = true;
  EXPECT_EQ(Load(kDocument, kSize, opaque), nullptr) << "nothing kept yet";
  const SurfacePtr pattern = Pattern(128);
  ASSERT_TRUE(cache_.Store(kDocument, kSize, *pattern, false));

  const TexturePtr read = Load(kDocument, kSize, opaque);
  ASSERT_NE(read, nullptr);
  EXPECT_FALSE(opaque);
  Uint32 format = 0;
  SDL_QueryTexture(read.get(), &format, nullptr, nullptr, nullptr);
  EXPECT_EQ(format, pattern->format->format);
  EXPECT_TRUE(ShowsPattern(read.get(), *pattern));

  // One added space is enough to make it another document, even though it would draw the same
  // picture.
  EXPECT_EQ(Load(kDocument + " ", kSize, opaque), nullptr) << "another document";
  EXPECT_EQ(Load(kDocument, {kSize.x, kSize.y + 1}, opaque), nullptr) << "another size";

  // The same key with other pixels and the other flag: the second Store has to win over the first.
  ASSERT_TRUE(cache_.Store(kDocument, kSize, *Pattern(255), true));
  EXPECT_NE(Load(kDocument, kSize, opaque), nullptr);
  EXPECT_TRUE(opaque) << "the picture kept again replaces the first";
}

TEST_F(PictureCacheTest, ADamagedFileIsIgnored) {
  ASSERT_TRUE(cache_.Store(kDocument, kSize, *Pattern(255), true));
  const std::filesystem::path file = TheOnlyFile();
  const std::string whole = testing::ReadFile(file);
  bool opaque = false;
  // One byte short, one byte too long, cut to 10 bytes, and the right length with its first four
  // bytes changed. Each is made from the whole file, so the damages don't add up.
  for (const std::string& damaged :
       {whole.substr(0, whole.size() - 1), whole + "x", whole.substr(0, 10), std::string("JUNK") + whole.substr(4)}) {
    testing::WriteFile(file, damaged);
    EXPECT_EQ(Load(kDocument, kSize, opaque), nullptr) << damaged.size() << " bytes";
  }
}

TEST_F(PictureCacheTest, BeyondTheCapTheOldestPicturesGo) {
  const SurfacePtr pattern = Pattern(255);
  std::vector<std::string> documents;
  // Written a second apart, whatever the file system's clock resolution: the file just written is
  // the only one newer than `start`.
  const auto start = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  // The `<=` stores one picture more than the cap, so exactly one has to go. The documents differ
  // in their number of trailing spaces, which gives each its own key.
  for (std::size_t i = 0; i <= PictureCache::kMaxFiles; ++i) {
    documents.push_back(kDocument + std::string(i, ' '));
    ASSERT_TRUE(cache_.Store(documents.back(), kSize, *pattern, true));
    // A file just written bears about the present time, an hour past `start`, and is set back to
    // `start` plus i seconds. The first document lands on `start` itself and stays the oldest.
    for (const auto& entry : std::filesystem::directory_iterator(cache_.Folder()))
      if (entry.last_write_time() > start + std::chrono::minutes(1))
        std::filesystem::last_write_time(entry.path(), start + std::chrono::seconds(static_cast<int>(i)));
  }
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(cache_.Folder())) ++files;
  EXPECT_EQ(files, PictureCache::kMaxFiles);
  bool opaque = false;
  EXPECT_EQ(Load(documents.front(), kSize, opaque), nullptr) << "the oldest went";
  EXPECT_NE(Load(documents.back(), kSize, opaque), nullptr);
}

// A first frame of a window whose background is the white square, kept in `folder`.
SurfacePtr FirstFrame(const std::filesystem::path& folder) {
  // Declared before the front end opened on it, so the front end is destroyed first when the
  // function returns.
  Engine engine;
  auto opened = OpenDummyWindow(engine, 200, 200, folder);
  if (!opened) {
    ADD_FAILURE() << opened.Message();
    return nullptr;
  }
  // Black behind the sprite, so a white or green pixel can only come from the sprite's picture or
  // the kept one.
  Camera::Main(engine).backgroundColor = {0, 0, 0};
  engine.CreateObject("background")->AddComponent<SpriteRenderer>()->sprite = FixtureSprite("square.svg", {10, 10});
  (*opened)->DrawFrame();
  return (*opened)->Target().ReadPixels();
}

TEST(FirstPictureKeptTest, AWindowShowsTheFirstPictureAnEarlierRunKept) {
  RegisterTestSortingLayers();
  testing::TempFolder folder;
  const SurfacePtr first = FirstFrame(folder.Path());
  ASSERT_TRUE(first);
  EXPECT_EQ(PixelAt(first.get(), 20, 20), kWhite);
  // The kept picture painted green: what the next window shows comes from the file.
  std::filesystem::path file;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) file = entry.path();
  ASSERT_FALSE(file.empty()) << "nothing was kept";
  std::string kept = testing::ReadFile(file);
  Uint32 format = 0;
  // The pixels are the tail of the file: 200 * 200 pixels of 4 bytes make 160,000 bytes, and
  // whatever comes before them is the header.
  const std::size_t header = kept.size() - 200 * 200 * 4;
  // The pixel format sits in the first four of the header's last 8 bytes. A change to the file's
  // layout has to be followed here.
  std::memcpy(&format, kept.data() + header - 8, 4);
  const SDL_PixelFormat* layout = SDL_AllocFormat(format);
  ASSERT_NE(layout, nullptr);
  // Green is mapped through the format found in the file, because the place of each channel in the
  // 4 bytes depends on it.
  const Uint32 green = SDL_MapRGBA(layout, 0, 255, 0, 255);
  SDL_FreeFormat(const_cast<SDL_PixelFormat*>(layout));
  // Only pixels are overwritten; the header and the length stay as they were, so the file still
  // passes for a whole one.
  for (std::size_t at = header; at < kept.size(); at += 4) std::memcpy(kept.data() + at, &green, 4);
  testing::WriteFile(file, kept);

  const SurfacePtr again = FirstFrame(folder.Path());
  ASSERT_TRUE(again);
  // The scene is the same white square as before, so rasterising it would give white; green can
  // only have come from the file.
  EXPECT_EQ(PixelAt(again.get(), 20, 20), kGreen);
}

}  // namespace
}  // namespace qe
