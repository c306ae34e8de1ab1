// The engine knows no layer but "Default"; its tests that sort renderers use this table of their own.
#pragma once

#include "engine/render/sorting_layers.h"

namespace qe {

inline void RegisterTestSortingLayers() {
  SortingLayers::Register({"Back", "Default", "Middle", "Upper", "Lifted", "Front"});
}

}  // namespace qe
