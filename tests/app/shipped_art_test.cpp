// Rules every shipped picture keeps: pictures are found by file name, so no two may share one, and
// the SVG rasteriser we use draws dashed strokes with stray boxes that differ from run to run, so no
// picture may use them (draw each dash as a stroke of its own).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

std::filesystem::path ArtFolder() { return std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets" / "art"; }

TEST(ShippedArtTest, EveryPictureHasANameOfItsOwnAndNoDashedStroke) {
  std::map<std::string, std::filesystem::path> seen;
  int pictures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ArtFolder())) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".svg" && extension != ".png")) continue;
    ++pictures;
    const std::string name = entry.path().stem().string();
    const auto [first, added] = seen.emplace(name, entry.path());
    EXPECT_TRUE(added) << name << ": " << first->second << " and " << entry.path();
    if (extension != ".svg") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str().find("stroke-dasharray"), std::string::npos) << entry.path();
  }
  EXPECT_GT(pictures, 0);
}

}  // namespace
