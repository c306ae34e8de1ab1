#include "engine/web/web_address.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qe {
namespace {

TEST(WebAddress, AcceptsHttpsAndLoopbackHttpOnly) {
  const struct {
    const char* address;
    bool accepted;
  } cases[] = {
      {"https://content.example/app/android/820/checksum.json", true},
      {"HTTPS://content.example/x", true},
      {"http://127.0.0.1:8080/x", true},
      {"http://localhost/x", true},
      {"http://[::1]:9/x", true},
      {"http://content.example/x", false},
      {"http://127.0.0.1.example/x", false},
      {"ftp://content.example/x", false},
      {"https://user:secret@content.example/x", false},
      {"https://content.example/x\r\nHost: other", false},
      {"gopher://127.0.0.1/x", false},
      {"", false},
      {"not an address", false},
  };
  for (const auto& c : cases) {
    auto checked = CheckAddress(c.address, {});
    EXPECT_EQ(checked.IsOk(), c.accepted) << c.address << ": " << checked.Message();
    if (checked) {
      EXPECT_TRUE(std::holds_alternative<NetworkAddress>(*checked)) << c.address;
    }
  }
}

TEST(WebAddress, FilesOnlyInsideTheRootEvenThroughLinks) {
  const auto folder = std::filesystem::temp_directory_path() / "quillory-web-address";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "sample");
  std::ofstream(folder / "secret.txt") << "no";
  std::ofstream(folder / "sample" / "list.json") << "[]";
  std::filesystem::create_symlink(folder / "secret.txt", folder / "sample" / "link.json");
  const auto root = folder / "sample";
  const struct {
    std::string address;
    bool accepted;
  } cases[] = {
      {"file://" + (root / "list.json").string(), true},
      {"file://list.json", true},
      {"FILE://list.json", true},
      {"file://" + (root / ".." / "secret.txt").string(), false},
      {"file://../secret.txt", false},
      {"file://link.json", false},
      {"file:///etc/passwd", false},
      {"file://list%2ejson", false},
      {"file://", false},
  };
  for (const auto& c : cases) {
    auto checked = CheckAddress(c.address, root);
    EXPECT_EQ(checked.IsOk(), c.accepted) << c.address << ": " << checked.Message();
  }
  EXPECT_FALSE(CheckAddress("file://list.json", {}).IsOk()) << "no root, no files";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qe
