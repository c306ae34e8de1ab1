/*
 * Turns the server's checksum text into a list, all or nothing, and compares two such lists to
 * find the cached bundles to evict. Lookups are linear and the first entry of a name wins, a rule
 * that StaleBundles relies on for both lists.
 */
#include "bundles/checksum_list.h"

#include <algorithm>

#include "bundles/bundle_names.h"
#include "engine/json/json_text.h"

namespace StageUtils {

qe::Result<std::vector<BundleChecksum>> ParseChecksumList(std::string_view text) {
  auto json = qe::ParseJsonText(text);
  if (!json) return qe::Failure{"checksum.json: " + json.Message()};
  if (!json->is_array()) return qe::Failure{"checksum.json: not a list"};
  std::vector<BundleChecksum> list;
  for (const auto& entry : *json) {
    const auto name = entry.is_object() ? entry.find("name") : entry.end();
    const auto crc = entry.is_object() ? entry.find("crc") : entry.end();
    // The end checks come before the iterators are dereferenced. `list.size()` is the zero-based
    // index of the failing entry, since each earlier one was added: a bad third entry is reported
    // as "entry 2".
    if (!entry.is_object() || name == entry.end() || crc == entry.end() || !name->is_string() || !crc->is_string())
      return qe::Failure{"checksum.json: entry " + std::to_string(list.size()) +
                         " is not {\"name\": text, \"crc\": text}"};
    list.push_back({name->get<std::string>(), crc->get<std::string>()});
  }
  return list;
}

// The result points into `list`, so it holds only while the list is alive and unmodified.
const std::string* ChecksumOf(const std::vector<BundleChecksum>& list, std::string_view fileName) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.name == fileName; });
  return it == list.end() ? nullptr : &it->crc;
}

std::vector<std::string> StaleBundles(const std::vector<BundleChecksum>& stored,
                                      const std::vector<BundleChecksum>& received) {
  std::vector<std::string> stale;
  // `old` has to stay a reference: the first-entry test compares addresses, not crc texts.
  for (const auto& old : stored) {
    // A name listed twice counts once, by its first entry in both lists, so a list compared with
    // itself never evicts anything.
    if (ChecksumOf(stored, old.name) != &old.crc) continue;
    const std::string* crc = ChecksumOf(received, old.name);
    if (!crc || *crc == old.crc || !IsSafeBundleFileName(old.name)) continue;
    auto name = BundleNameOf(old.name);
    if (std::find(stale.begin(), stale.end(), name) == stale.end()) stale.push_back(std::move(name));
  }
  return stale;
}

}  // namespace StageUtils
