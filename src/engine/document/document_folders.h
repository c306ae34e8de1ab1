// The asset folders that documents are looked up in: the game's `assets/`, and the document sets of
// open content bundles, which are held in memory. Each holds `scenes/NAME.json` and
// `prefabs/NAME.json` (a set: its scenes and prefabs by name).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

// Documents read into memory from one source (a content bundle), by name.
struct DocumentSet {
  std::string origin;  // how messages name the source ("stories.bundle"); its documents are "ORIGIN:scenes/NAME.json"
  std::map<std::string, std::string, std::less<>> scenes;
  std::map<std::string, std::string, std::less<>> prefabs;
};

// A document that was found: a file of a folder, or a text of a set.
struct FoundDocument {
  std::string file;                        // the name messages give the document
  std::filesystem::path path;              // the file; empty for a set's text
  std::shared_ptr<const DocumentSet> set;  // the set that holds `text`, for a set's text
  const std::string* text = nullptr;
};

class DocumentFolders {
 public:
  void Add(std::filesystem::path folder) { folders_.push_back(std::move(folder)); }
  // Searched before every folder while it is added, the last added first.
  void AddSet(std::shared_ptr<const DocumentSet> set) { sets_.insert(sets_.begin(), std::move(set)); }
  void RemoveSet(const DocumentSet& set);
  // The document `name` in `kind` ("scenes" or "prefabs"): of the sets, then of the first folder,
  // in the order they were added, that has it. A name may hold "/" for a subfolder, but no "." or
  // ".." step, no "\" and no leading "/".
  std::optional<FoundDocument> Find(std::string_view kind, std::string_view name) const;

 private:
  std::vector<std::filesystem::path> folders_;
  std::vector<std::shared_ptr<const DocumentSet>> sets_;
};

}  // namespace qe
