/*
 * Packs are mapped to their text and scene words through one name table, and a separate table sets
 * the order in which they follow each other. `ToString` and `ScenePart` share the lookup
 * `NamesOf`, so a value without a row gives empty text in both.
 */
#include "session/pack_helper.h"

#include <algorithm>
#include <array>

namespace QuilloryHelpers {
namespace {

// `None` is left out, so it never appears in `GetAllPacks` and `GetNext` can't return it.
constexpr std::array<Pack, 8> kOrder{Pack::Space,  Pack::Sea,  Pack::Desert,   Pack::Arctic,
                                     Pack::Jungle, Pack::City, Pack::WildWest, Pack::Asia};

struct PackNames {
  Pack pack;
  std::string_view text;
  std::string_view scenePart;
};

constexpr std::array<PackNames, 9> kNames{{
    {Pack::Arctic, "arctic", "Arctic"},
    {Pack::Asia, "asia", "Asia"},
    {Pack::City, "city", "City"},
    {Pack::Desert, "desert", "Desert"},
    {Pack::Jungle, "jungle", "Jungle"},
    {Pack::Sea, "sea", "Sea"},
    {Pack::Space, "space", "Space"},
    {Pack::WildWest, "wild-west", "WildWest"},
    {Pack::None, "none", ""},
}};

// The pointer refers to the constant table, so it stays valid for the whole run; it is null for a
// value without a row, such as the reserved 8.
const PackNames* NamesOf(Pack pack) {
  const auto* it = std::find_if(kNames.begin(), kNames.end(), [pack](const PackNames& n) { return n.pack == pack; });
  return it == kNames.end() ? nullptr : it;
}

}  // namespace

std::vector<Pack> PackHelper::GetAllPacks() { return {kOrder.begin(), kOrder.end()}; }

std::string PackHelper::ToString(Pack pack) {
  const PackNames* names = NamesOf(pack);
  return names ? std::string(names->text) : std::string();
}

Pack PackHelper::FromString(std::string_view text) {
  for (const PackNames& names : kNames)
    if (names.pack != Pack::None && names.text == text) return names.pack;
  return Pack::None;
}

std::string PackHelper::ScenePart(Pack pack) {
  const PackNames* names = NamesOf(pack);
  return names ? std::string(names->scenePart) : std::string();
}

Pack PackHelper::GetNext(Pack pack) {
  const auto* it = std::find(kOrder.begin(), kOrder.end(), pack);
  // A pack that isn't found gets -1, so the +1 below lands on index 0, `Space`. `Asia` is at 7,
  // and (7 + 1) % 8 wraps to 0 as well.
  const auto position = it == kOrder.end() ? -1 : it - kOrder.begin();
  return kOrder[static_cast<std::size_t>((position + 1) % static_cast<long>(kOrder.size()))];
}

}  // namespace QuilloryHelpers
