#include "engine/render/sorting_layers.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/core/log.h"

namespace qe {
namespace {

int Find(std::string_view name) {
  for (std::size_t i = 0; i < SortingLayers::kNames.size(); ++i)
    if (SortingLayers::kNames[i] == name) return static_cast<int>(i);
  return -1;
}

void ReportUnknownOnce(std::string_view name) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> reported;
  std::lock_guard lock(mutex);
  if (reported.contains(name)) return;
  reported.emplace(name);
  Log("Sorting layer '" + std::string(name) + "' doesn't exist; drawing it as 'Default'");
}

}  // namespace

int SortingLayers::Rank(std::string_view name) {
  const int rank = Find(name);
  if (rank >= 0) return rank;
  ReportUnknownOnce(name);
  return kDefaultRank;
}

bool SortingLayers::Exists(std::string_view name) { return Find(name) >= 0; }

}  // namespace qe
