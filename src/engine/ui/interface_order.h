// The interface graphics of every shown canvas in the order they are drawn, back to front: camera-space
// canvases by sorting layer, then overlay canvases; each group by its sorting canvas's order, then in
// hierarchy order (later siblings and children on top). Drawing walks it forwards; the pointer
// ray-cast walks it backwards.
#pragma once

#include <tuple>
#include <vector>

#include "engine/ui/element_frame.h"

namespace qe {

class Engine;
class Graphic;

struct InterfaceGraphic {
  Graphic* graphic;
  ElementFrame frame;
  bool overlay;                              // on an overlay canvas, over everything
  int layerRank;                             // camera-space canvases: their sorting layer's rank
  int sortingOrder;                          // the sorting canvas's order
  std::tuple<int, int, int, int, int> rank;  // larger is drawn later
};

// Active, enabled graphics under shown canvases, back to front (layout groups applied first).
std::vector<InterfaceGraphic> InterfaceGraphicsInOrder(Engine& engine);

}  // namespace qe
