// The biomes a child can play in. The numbers are fixed: documents and menus store them.
#pragma once

#include <cstdint>

#include "engine/document/document_type.h"

namespace QuilloryHelpers {

enum class Pack : std::int32_t {
  Arctic = 0,
  Asia = 1,
  City = 2,
  Desert = 3,
  Jungle = 4,
  Sea = 5,
  Space = 6,
  WildWest = 7,
  // 8 is reserved: it names no biome and is never selected.
  None = 9,
};

// Documents write the packs by their member names ("WildWest").
inline qe::EnumDescription<Pack> DescribeEnum(Pack) {
  return {"Pack",
          {{"Arctic", Pack::Arctic},
           {"Asia", Pack::Asia},
           {"City", Pack::City},
           {"Desert", Pack::Desert},
           {"Jungle", Pack::Jungle},
           {"Sea", Pack::Sea},
           {"Space", Pack::Space},
           {"WildWest", Pack::WildWest},
           {"None", Pack::None}}};
}

}  // namespace QuilloryHelpers
