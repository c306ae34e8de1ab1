// A slot that plays an outro of its own when the game ends (the sort-by-type group slots); the
// middle-shelf outro calls it on each of its slots.
#pragma once

namespace QuilloryApp {

class OutroSlot {
 public:
  virtual ~OutroSlot() = default;
  virtual void PlayOutro() = 0;
};

}  // namespace QuilloryApp
