// The scene's renderers in the order they are drawn, back to front: by sorting layer, then order in
// layer, ties in hierarchy order. The renderer draws it and the pointer ray-cast ranks colliders by it.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

namespace qe {

class Engine;
class Renderer;

class DrawingList {
 public:
  // The renderers drawn now (enabled, on active objects) of both scenes, sorted.
  static DrawingList Collect(Engine& engine);

  const std::vector<Renderer*>& Renderers() const& { return renderers_; }
  // From a temporary list (`for (Renderer* r : DrawingList::Collect(engine).Renderers())`).
  std::vector<Renderer*> Renderers() && { return std::move(renderers_); }
  // The renderer's place in the list (a larger index is drawn later, on top), or -1 when not drawn.
  int IndexOf(const Renderer* renderer) const;

 private:
  std::vector<Renderer*> renderers_;
  std::unordered_map<const Renderer*, int> index_;
};

}  // namespace qe
