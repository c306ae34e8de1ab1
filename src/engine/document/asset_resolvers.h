// Hooks that turn an asset name from a document into the asset: one function per asset type (sprites,
// audio clips, skeleton data), set from the asset library that owns them (AssetLibrary::Resolver).
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace qe {

class AssetResolvers {
 public:
  // Returns the asset of that name, or null when there is none.
  template <class A>
  using Resolver = std::function<std::shared_ptr<const A>(std::string_view name)>;

  // Whether a name that resolved to nothing has a file that was refused (the library logged why).
  using BrokenCheck = std::function<bool(std::string_view name)>;

  template <class A>
  void Set(Resolver<A> resolve, BrokenCheck isBroken = {}) {
    resolvers_.insert_or_assign(typeid(A), [resolve = std::move(resolve)](std::string_view name) {
      return std::shared_ptr<const void>(resolve(name));
    });
    if (isBroken)
      brokenChecks_.insert_or_assign(typeid(A), std::move(isBroken));
    else
      brokenChecks_.erase(typeid(A));
  }
  template <class A>
  bool Has() const {
    return resolvers_.contains(typeid(A));
  }
  // Null for an unknown name, and for every name when no resolver of that type is set.
  template <class A>
  std::shared_ptr<const A> Resolve(std::string_view name) const {
    auto it = resolvers_.find(typeid(A));
    return it == resolvers_.end() ? nullptr : std::static_pointer_cast<const A>(it->second(name));
  }
  // True when `name` resolved to nothing because its file is broken rather than absent.
  template <class A>
  bool IsBroken(std::string_view name) const {
    auto it = brokenChecks_.find(typeid(A));
    return it != brokenChecks_.end() && it->second(name);
  }

 private:
  std::unordered_map<std::type_index, std::function<std::shared_ptr<const void>(std::string_view)>> resolvers_;
  std::unordered_map<std::type_index, BrokenCheck> brokenChecks_;
};

}  // namespace qe
