// The asset folders that documents are looked up in: the game's `assets/`, later a content bundle's
// folder. Each holds `scenes/NAME.json` and `prefabs/NAME.json`.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace qe {

class DocumentFolders {
 public:
  void Add(std::filesystem::path folder) { folders_.push_back(std::move(folder)); }
  // The file of the document `name` in `kind` ("scenes" or "prefabs") of the first folder, in the
  // order they were added, that has it. A name may hold "/" for a subfolder, but no "." or ".."
  // step, no "\" and no leading "/".
  std::optional<std::filesystem::path> Find(std::string_view kind, std::string_view name) const;

 private:
  std::vector<std::filesystem::path> folders_;
};

}  // namespace qe
