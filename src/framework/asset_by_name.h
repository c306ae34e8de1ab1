// Assets that a document lists and a game picks by exact name: the pictures of a pack built from the
// pack's name, a colour's mark, the skeleton data of a puzzle's living picture.
#pragma once

#include <string_view>
#include <vector>

namespace QuilloryApp {

// The first asset of `assets` whose `name` is exactly `name`, or null. Works for any shared reference
// to a type with a `name` member (sprites, skeleton data).
template <class Ref>
Ref AssetByName(std::string_view name, const std::vector<Ref>& assets) {
  for (const Ref& asset : assets)
    if (asset && asset->name == name) return asset;
  return nullptr;
}

}  // namespace QuilloryApp
