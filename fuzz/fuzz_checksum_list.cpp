// The content server's checksum list: read, or refused whole, never a crash; whatever list is read,
// eviction names only plain bundle names that the stored list had.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bundles/bundle_names.h"
#include "bundles/checksum_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto received = StageUtils::ParseChecksumList(text);
  if (!received) return 0;
  // The same list stored with every crc changed: each plain name it holds is evicted, nothing else.
  auto stored = *received;
  for (auto& entry : stored) entry.crc += "x";
  for (const auto& name : StageUtils::StaleBundles(stored, *received)) {
    const std::string file = name + ".bundle";
    if (!StageUtils::IsSafeBundleFileName(file)) std::abort();
    if (std::none_of(stored.begin(), stored.end(), [&](const auto& entry) { return entry.name == file; })) std::abort();
  }
  if (!StageUtils::StaleBundles(*received, *received).empty()) std::abort();
  return 0;
}
