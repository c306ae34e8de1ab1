/*
 * Looks a document up by kind and name, first in the sets held in memory and then in the asset
 * folders, and returns the first hit. Names are checked before either is searched, since they
 * become part of a file path.
 */
#include "engine/document/document_folders.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace qe {
namespace {

bool IsDocumentName(std::string_view name) {
  if (name.empty() || name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // The bound is <= so that a trailing slash counts: "a/" leaves start at 2, an empty last step,
  // and is refused.
  while (start <= name.size()) {
    const auto end = std::min(name.find('/', start), name.size());
    const std::string_view step = name.substr(start, end - start);
    if (step.empty() || step == "." || step == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

void DocumentFolders::RemoveSet(const DocumentSet& set) {
  std::erase_if(sets_, [&](const auto& held) { return held.get() == &set; });
}

std::optional<FoundDocument> DocumentFolders::Find(std::string_view kind, std::string_view name) const {
  if (!IsDocumentName(name)) return std::nullopt;
  for (const auto& set : sets_) {
    const auto& texts = kind == "scenes" ? set->scenes : set->prefabs;
    // The result shares ownership of the set, so its text pointer stays valid after RemoveSet.
    if (auto it = texts.find(name); it != texts.end())
      return FoundDocument{set->origin + ":" + std::string(kind) + "/" + it->first + ".json", {}, set, &it->second};
  }
  for (const auto& folder : folders_) {
    auto file = folder / kind / (std::string(name) + ".json");
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error))
      return FoundDocument{file.generic_string(), file, nullptr, nullptr};
  }
  return std::nullopt;
}

}  // namespace qe
