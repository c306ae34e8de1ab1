#include "engine/scene/engine.h"

int main() {
  qe::Engine engine;
  engine.RunFrames(1);
  return 0;
}
