// An opened content bundle: one zip archive read into memory entry by entry (never extracted),
// holding a manifest, scene and prefab documents (read later by the engine's strict document
// reader, as the shipped ones are) and art, sound and skeleton files.
//
// Archive layout: "manifest.json", "scenes/NAME.json", "prefabs/NAME.json", "art/...",
// "sounds/...", "skeletons/...". Any other entry, a path with "..", "\" or a leading "/", more than
// kMaxEntries entries, an entry over kMaxEntryBytes or a total over kMaxTotalBytes (as actually
// read, whatever the archive declares) refuses the whole bundle, and so does a manifest scene
// without its document.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bundles/bundle_manifest.h"
#include "engine/core/result.h"
#include "engine/document/document_folders.h"

namespace StageUtils {

class AssetBundle {
 public:
  static constexpr std::size_t kMaxEntries = 2048;
  static constexpr std::size_t kMaxEntryBytes = 32u << 20;
  static constexpr std::size_t kMaxTotalBytes = 160u << 20;

  // Reads the bundle `name` from the bytes of its archive.
  static qe::Result<std::shared_ptr<AssetBundle>> Read(std::string name, std::string_view archive);
  // Reads the bundle file (at most kMaxTotalBytes of it).
  static qe::Result<std::shared_ptr<AssetBundle>> ReadFile(std::string name, const std::filesystem::path& file);

  const std::string& Name() const { return name_; }
  // The scenes of the manifest, in order.
  const std::vector<std::string>& Scenes() const { return manifest_.scenes; }
  // The scene and prefab documents, as the document reader takes them.
  const std::shared_ptr<const qe::DocumentSet>& Documents() const { return documents_; }
  // Any other file of the archive by its path ("art/forest/tree.svg"), or null.
  const std::string* File(std::string_view path) const;

 private:
  std::string name_;
  BundleManifest manifest_;
  std::shared_ptr<const qe::DocumentSet> documents_;
  std::map<std::string, std::string, std::less<>> files_;
};

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

}  // namespace StageUtils
