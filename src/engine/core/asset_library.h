// The one shape of every asset library (sprites, skeletons, clips): folders are added, an asset is
// loaded the first time its name is asked for, and the same name then always yields the same asset.
// A name that yields nothing (no file, or a file that is refused) is null and logged once:
//   "Sprite 'cloud' not found"
//   "Skeleton 'bird' couldn't be loaded: assets/skeletons/bird.json: bone 'wing' has no parent"
// A library hands documents its assets through Resolver().
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/result.h"

namespace qe {

template <class A>
class AssetLibrary {
 public:
  using Ref = std::shared_ptr<const A>;

  virtual ~AssetLibrary() = default;
  AssetLibrary(const AssetLibrary&) = delete;
  AssetLibrary& operator=(const AssetLibrary&) = delete;

  // Looks for assets in `<assetsRoot>/<the library's folder>` ("art", "skeletons", ...), after the
  // folders added before.
  void AddAssetFolder(const std::filesystem::path& assetsRoot) { AddFolder(assetsRoot / subfolder_); }
  // Looks for assets directly in `folder`, after the folders added before. Names that yielded nothing
  // are looked for again.
  void AddFolder(std::filesystem::path folder) {
    folders_.push_back(std::move(folder));
    OnFolderAdded(folders_.back());
    std::erase_if(loaded_, [](const auto& entry) { return entry.second == nullptr; });
  }
  // An asset made in code; it takes the place of any file of its name.
  Ref Add(Ref asset) {
    if (asset) loaded_.insert_or_assign(NameOf(*asset), asset);
    return asset;
  }

  // Whether Get would find a loaded asset or a file, without loading or logging.
  bool Has(std::string_view name) const {
    const auto it = loaded_.find(name);
    return it != loaded_.end() ? it->second != nullptr : FileOf(name).has_value();
  }
  // Whether a file of that name is in the folders, whether or not it can be read.
  bool HasFile(std::string_view name) const { return FileOf(name).has_value(); }
  // The asset of that name, or null (logged once per name).
  Ref Get(std::string_view name) {
    if (const auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    const std::string key(name);
    Ref asset;
    if (const auto file = FileOf(name); !file) {
      Report(key, kind_ + " '" + key + "' not found");
    } else if (Result<Ref> loaded = Load(key, *file); !loaded) {
      Report(key, kind_ + " '" + key + "' couldn't be loaded: " + loaded.Message());
    } else {
      asset = std::move(*loaded);
    }
    loaded_.emplace(key, asset);
    return asset;
  }
  // Asset name → asset (null for unknown names), for documents. Valid while the library lives.
  std::function<Ref(std::string_view)> Resolver() {
    return [this](std::string_view name) { return Get(name); };
  }

 protected:
  // `kind` names the asset in log lines; `subfolder` is where it lives below an assets root.
  AssetLibrary(std::string kind, std::filesystem::path subfolder)
      : kind_(std::move(kind)), subfolder_(std::move(subfolder)) {}

  const std::vector<std::filesystem::path>& Folders() const { return folders_; }
  // Every name that yielded an asset so far.
  std::vector<std::string> LoadedNames() const {
    std::vector<std::string> names;
    for (const auto& [name, asset] : loaded_)
      if (asset) names.push_back(name);
    return names;
  }

 private:
  // The file that holds the asset of that name, if there is one.
  virtual std::optional<std::filesystem::path> FileOf(std::string_view name) const = 0;
  // Reads the asset from its file; a refused file yields a message that names it.
  virtual Result<Ref> Load(const std::string& name, const std::filesystem::path& file) = 0;
  virtual std::string NameOf(const A& asset) const = 0;
  virtual void OnFolderAdded(const std::filesystem::path& /*folder*/) {}

  void Report(const std::string& name, const std::string& line) {
    if (reported_.insert(name).second) Log(line);
  }

  std::string kind_;
  std::filesystem::path subfolder_;
  std::vector<std::filesystem::path> folders_;
  std::map<std::string, Ref, std::less<>> loaded_;  // null entries: names that yielded nothing
  std::set<std::string> reported_;
};

}  // namespace qe
