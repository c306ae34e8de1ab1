/*
 * Turns the manifest text into the bundle's ordered list of scene names. The checks run from the
 * outer shape inwards, and the first broken rule ends the parse with a message, so a caller gets
 * either a full manifest or a failure, never a partial list.
 */
#include "bundles/bundle_manifest.h"

#include <algorithm>

#include "engine/json/json_text.h"

namespace StageUtils {
namespace {

// Letters, digits, "_" and "-" leave no room for a dot or slash, so a name can't carry a path.
bool IsPlainDocumentName(std::string_view name) {
  return !name.empty() && name.size() <= 128 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

}  // namespace

qe::Result<BundleManifest> ParseBundleManifest(std::string_view text) {
  auto json = qe::ParseJsonText(text);
  if (!json) return qe::Failure{"manifest.json: " + json.Message()};
  if (!json->is_object()) return qe::Failure{"manifest.json: not an object"};
  // An unknown key refuses the manifest instead of being ignored, so a misspelt one is noticed.
  for (const auto& [key, value] : json->items())
    if (key != "format" && key != "scenes") return qe::Failure{"manifest.json: unknown key '" + key + "'"};
  const auto format = json->find("format");
  if (format == json->end() || !format->is_number_integer() || *format != kBundleFormat)
    return qe::Failure{"manifest.json: not format " + std::to_string(kBundleFormat)};
  const auto scenes = json->find("scenes");
  if (scenes == json->end() || !scenes->is_array() || scenes->empty())
    return qe::Failure{"manifest.json: \"scenes\" must list at least one scene"};
  BundleManifest manifest;
  for (const auto& scene : *scenes) {
    // Earlier scenes have all been stored, so the size is the index of the bad one: a faulty third
    // entry is reported as scene 2.
    if (!scene.is_string() || !IsPlainDocumentName(scene.get<std::string>()))
      return qe::Failure{"manifest.json: scene " + std::to_string(manifest.scenes.size()) + " is not a plain name"};
    manifest.scenes.push_back(scene.get<std::string>());
  }
  return manifest;
}

}  // namespace StageUtils
