// The content server's list of bundles and their checksums ("checksum.json"): a JSON array of
// {"name": "NAME.bundle", "crc": "CHECKSUM"}, and which cached bundles a new list makes stale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace StageUtils {

// One entry of the list (`AssetBundleManager::Data`).
struct BundleChecksum {
  std::string name;  // the bundle's file name, with ".bundle"
  std::string crc;   // its checksum, as the server writes it
};

// The list, or why it is refused: anything but an array of objects whose "name" and "crc" are
// texts is refused whole (other keys of an entry are passed over).
qe::Result<std::vector<BundleChecksum>> ParseChecksumList(std::string_view text);

// The bundle names (without ".bundle") to evict when `received` replaces `stored`: those whose first
// entry in `stored` has another crc than their first entry in `received`. Entries in only one list
// evict nothing, and a name that is not a safe bundle file name is never returned.
std::vector<std::string> StaleBundles(const std::vector<BundleChecksum>& stored,
                                      const std::vector<BundleChecksum>& received);

// The crc `list` gives the bundle file `fileName` (its first entry), or nothing.
const std::string* ChecksumOf(const std::vector<BundleChecksum>& list, std::string_view fileName);

}  // namespace StageUtils
