/*
 * Holds one process-wide list of layer names whose positions are the drawing ranks. Register
 * replaces the list whole, while Rank and Exists search it by name on each call. A name that isn't
 * found takes the rank of the default layer.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <stdexcept>

#include "engine/core/log.h"

namespace qe {
namespace {

std::vector<std::string>& Table() {
  static std::vector<std::string> names{std::string(SortingLayers::kDefault)};
  return names;
}

int Find(std::string_view name) {
  const auto& names = Table();
  const auto it = std::ranges::find(names, name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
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

void SortingLayers::Register(std::vector<std::string> backToFront) {
  // Both checks run before the assignment, so a refused table leaves the current one in place.
  if (std::ranges::find(backToFront, kDefault) == backToFront.end())
    throw std::logic_error("a sorting layer table needs a 'Default' layer");
  // The set collapses repeats: Default, Ui, Ui leaves two names out of three and is refused.
  const std::set<std::string> distinct(backToFront.begin(), backToFront.end());
  if (distinct.size() != backToFront.size()) throw std::logic_error("a sorting layer table names a layer twice");
  Table() = std::move(backToFront);
}

const std::vector<std::string>& SortingLayers::Names() { return Table(); }

int SortingLayers::Rank(std::string_view name) {
  const int rank = Find(name);
  if (rank >= 0) return rank;
  ReportUnknownOnce(name);
  // This can't give -1, since the initial table has the default layer and Register refuses a table
  // without it.
  return Find(kDefault);
}

bool SortingLayers::Exists(std::string_view name) { return Find(name) >= 0; }

}  // namespace qe
