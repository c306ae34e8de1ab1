// The "name → loaded asset" half every asset library shares: an asset is loaded the first time its
// name is asked for and the same name then always yields the same asset; a name that yields nothing
// (no file, or a refused file) is logged once and stays null.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/result.h"

namespace qe {

template <class A>
class AssetCache {
 public:
  using Ref = std::shared_ptr<const A>;
  // Loads the asset of that name: the asset, null when there is no such asset, or the message of a
  // refused file.
  using Loader = std::function<Result<Ref>(const std::string& name)>;

  // `kind` names the asset in log lines ("Sprite", "Skeleton", "Audio clip").
  AssetCache(std::string kind, Loader load) : kind_(std::move(kind)), load_(std::move(load)) {}

  // An asset made in code; it takes the place of any file of that name.
  Ref Add(std::string name, Ref asset) {
    if (asset) loaded_.insert_or_assign(std::move(name), asset);
    return asset;
  }
  // The asset, or null (logged once per name).
  Ref Get(std::string_view name) {
    if (const auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    const std::string key(name);
    Result<Ref> loaded = load_(key);
    Ref asset = loaded ? *loaded : nullptr;
    if (!loaded)
      Log(kind_ + " '" + key + "' couldn't be loaded: " + loaded.Message());
    else if (!asset)
      Log(kind_ + " '" + key + "' not found");
    loaded_.emplace(key, asset);
    return asset;
  }
  // True when Get would yield an asset that is loaded already, or when `exists` says a file is there.
  bool IsLoaded(std::string_view name) const {
    const auto it = loaded_.find(name);
    return it != loaded_.end() && it->second;
  }
  // Forgets the names that yielded nothing, so that a folder added later is searched for them.
  void ForgetMisses() {
    std::erase_if(loaded_, [](const auto& entry) { return entry.second == nullptr; });
  }
  // Every name that yielded an asset so far.
  template <class Visit>
  void ForEachLoaded(Visit visit) const {
    for (const auto& [name, asset] : loaded_)
      if (asset) visit(name);
  }

 private:
  std::string kind_;
  Loader load_;
  std::map<std::string, Ref, std::less<>> loaded_;  // null entries: names that yielded nothing
};

}  // namespace qe
