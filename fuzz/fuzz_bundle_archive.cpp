// A bundle's bytes: the archive and its manifest are read, or refused with a message, never a
// crash, and nothing read is larger than the caps or lists a scene it doesn't hold. The first bytes
// choose whether the input is a whole archive or only a manifest's text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bundles/asset_bundle.h"
#include "bundles/bundle_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!bytes.starts_with("PK")) {
    const auto manifest = StageUtils::ParseBundleManifest(bytes);
    if (manifest && manifest->scenes.empty()) std::abort();
    return 0;
  }
  const auto bundle = StageUtils::AssetBundle::Read("fuzz", bytes);
  if (!bundle) return 0;
  const auto& documents = *(*bundle)->Documents();
  for (const auto& scene : (*bundle)->Scenes())
    if (!documents.scenes.contains(scene)) std::abort();
  std::size_t total = 0;
  for (const auto* texts : {&documents.scenes, &documents.prefabs})
    for (const auto& [name, text] : *texts) total += text.size();
  if (total > StageUtils::AssetBundle::kMaxTotalBytes) std::abort();
  return 0;
}
