// Packs entries (path → contents) into a bundle archive file, the way the packing tool does, for
// tests that need bundles good and bad.
#pragma once

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace StageUtils::testing {

using Entries = std::map<std::string, std::string>;

inline void PackBundle(const std::filesystem::path& file, const Entries& entries) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error("couldn't create " + file.string());
  for (const auto& [path, contents] : entries) {
    zip_source_t* source = zip_source_buffer(archive, contents.data(), contents.size(), 0);
    if (!source || zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      zip_discard(archive);
      throw std::runtime_error("couldn't add " + path);
    }
  }
  if (zip_close(archive) != 0) throw std::runtime_error("couldn't write " + file.string());
}

// Packs every file below `folder` under its path there.
inline void PackFolder(const std::filesystem::path& folder, const std::filesystem::path& file) {
  Entries entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    entries[std::filesystem::relative(entry.path(), folder).generic_string()] = {std::istreambuf_iterator<char>(in),
                                                                                 {}};
  }
  PackBundle(file, entries);
}

// A small playable scene for a bundle: a camera and one object with a sprite renderer.
inline std::string BundleScene(const std::string& objectName) {
  return R"({"format": 1, "objects": [{"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
    {"name": ")" +
         objectName + R"(", "components": [{"type": "SpriteRenderer"}]}]})";
}

// A good bundle of the scenes given (the first opens first), with their documents.
inline Entries GoodBundle(const std::vector<std::string>& scenes) {
  Entries entries;
  std::string list;
  for (const auto& scene : scenes) {
    entries["scenes/" + scene + ".json"] = BundleScene(scene + "Marker");
    list += (list.empty() ? "\"" : ", \"") + scene + "\"";
  }
  entries["manifest.json"] = R"({"format": 1, "scenes": [)" + list + "]}";
  return entries;
}

}  // namespace StageUtils::testing
