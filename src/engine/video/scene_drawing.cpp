/*
 * Clears the picture, then walks the sorted renderers and lets the canvases due before each one go
 * first. The index next is shared by the merge and the final loop and only moves forward, so each
 * canvas graphic is drawn once.
 */
#include "engine/video/scene_drawing.h"

#include <utility>

#include "engine/render/drawing_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/video/canvas_drawing.h"
#include "engine/video/world_drawing.h"

namespace qe {

void DrawScenes(Engine& engine, SDL_Renderer* renderer, SpriteTextures& textures, TextPainter& texts) {
  ClearToBackground(engine, renderer);
  const WorldView view = MainCameraView(engine);
  const std::vector<InterfaceGraphic> graphics = InterfaceGraphicsInOrder(engine);
  std::size_t next = 0;
  // Both lists are sorted by (layer, order): merge them, canvases last among equals.
  auto drawCanvasesBefore = [&](std::pair<int, int> place) {
    for (; next < graphics.size(); ++next) {
      const InterfaceGraphic& g = graphics[next];
      // A canvas at (1, 5) waits while a renderer at (1, 5) is drawn and goes before one at (1,
      // 6). An overlay stops the merge for good.
      if (g.overlay || std::pair{g.layerRank, g.sortingOrder} >= place) return;
      DrawCanvasGraphic(g, renderer, textures, texts);
    }
  };
  for (const Renderer* drawn : DrawingList::Collect(engine).Renderers()) {
    drawCanvasesBefore({SortingLayers::Rank(drawn->LayerName()), drawn->OrderInLayer()});
    DrawRenderer(*drawn, view, renderer, textures);
  }
  for (; next < graphics.size(); ++next) DrawCanvasGraphic(graphics[next], renderer, textures, texts);
}

}  // namespace qe
