/*
 * Reads scene and prefab documents inside a transaction, with the library itself passed to the
 * reader as the provider of nested prefabs. Those requests come back through Contained and
 * Referenced, which may read further prefabs recursively. Finished prefabs collect in readNow_ and
 * move to kept_ only when the outermost read succeeds.
 */
#include "engine/document/prefab_library.h"

#include "engine/document/json_file.h"

namespace qe {

template <class Value, class Read>
Result<Value> PrefabLibrary::Transaction(Read read) {
  try {
    Value value = read();
    kept_.merge(readNow_);
    readNow_.clear();
    return value;
  } catch (const DocumentError& refused) {
    readNow_.clear();
    // ReadPrefab pops its entry only on success, so a refusal leaves entries here that later reads
    // would mistake for prefabs still being read.
    open_.clear();
    return Failure{refused.what()};
  }
}

Result<std::shared_ptr<const Plan>> PrefabLibrary::ReadScene(std::string_view name) {
  return Transaction<std::shared_ptr<const Plan>>([&] {
    const auto path = folders_.Find("scenes", name);
    if (!path) throw DocumentError("there is no scene document named '" + std::string(name) + "'");
    return std::make_shared<const Plan>(
        ReadDocument(ReadDocumentJson(*path), DocumentKind::Scene, path->file, types_, assets_, *this));
  });
}

Result<PrefabRef> PrefabLibrary::Load(std::string_view name) {
  return Transaction<PrefabRef>([&] {
    auto prefab = Known(name);
    if (!prefab) prefab = ReadPrefab(name, nullptr);
    if (!prefab) throw DocumentError("there is no prefab document named '" + std::string(name) + "'");
    return PrefabRef(prefab);
  });
}

std::shared_ptr<const Prefab> PrefabLibrary::Contained(std::string_view name, const ReadContext& where) {
  // The chain starts at the repeated prefab, not at the outermost one: with Room, A and B open, B
  // containing A reports "A > B > A".
  for (std::size_t i = 0; i < open_.size(); ++i) {
    if (open_[i]->name != name) continue;
    std::string chain;
    for (std::size_t j = i; j < open_.size(); ++j) chain += open_[j]->name + " > ";
    where.Fail("the prefab '" + std::string(name) + "' contains itself (" + chain + std::string(name) + ")");
  }
  if (auto prefab = Known(name)) return prefab;
  return ReadPrefab(name, &where);
}

// Unlike containment, a cycle is accepted here. The open prefabs are searched first because Known
// can't find one until its reading ends, and reading it again would recurse without end.
std::optional<PrefabLink> PrefabLibrary::Referenced(std::string_view name, const ReadContext& where) {
  // A prefab that names one still being read (itself, or one that contains it) holds it weakly.
  for (const auto& open : open_)
    if (open->name == name) return PrefabLink::Weak(open);
  auto prefab = Known(name);
  if (!prefab) prefab = ReadPrefab(name, &where);
  if (!prefab) return std::nullopt;
  return PrefabLink::Strong(prefab);
}

void PrefabLibrary::Forget(const DocumentSet& set) {
  const std::string prefix = set.origin + ":";
  // The colon keeps forgetting origin "a" from also dropping the prefabs of origin "ab".
  std::erase_if(kept_, [&](const auto& entry) { return entry.second->file.starts_with(prefix); });
}

std::shared_ptr<const Prefab> PrefabLibrary::Known(std::string_view name) const {
  for (const auto* prefabs : {&kept_, &readNow_})
    if (auto it = prefabs->find(name); it != prefabs->end()) return it->second;
  return nullptr;
}

std::shared_ptr<const Prefab> PrefabLibrary::ReadPrefab(std::string_view name, const ReadContext* usedBy) {
  const auto path = folders_.Find("prefabs", name);
  if (!path) return nullptr;
  // Non-const here so the plan can be filled in after weak links to this same object were handed
  // out.
  auto prefab = std::make_shared<Prefab>();
  prefab->name = name;
  prefab->file = path->file;
  open_.push_back(prefab);
  try {
    prefab->plan = ReadDocument(ReadDocumentJson(*path), DocumentKind::Prefab, prefab->file, types_, assets_, *this);
  } catch (const DocumentError& refused) {
    if (!usedBy) throw;
    // Each enclosing prefab adds its own user as the error passes outwards, so the innermost use
    // comes first.
    throw DocumentError(std::string(refused.what()) + " (used by " + usedBy->Location() + ")");
  }
  open_.pop_back();
  readNow_.emplace(prefab->name, prefab);
  return prefab;
}

}  // namespace qe
