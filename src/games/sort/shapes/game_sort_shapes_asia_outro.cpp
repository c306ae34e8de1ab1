/*
 * Lights the windows by index from two parallel lists, the first at once and the others by timers.
 */
#include "games/sort/shapes/game_sort_shapes_asia_outro.h"

namespace QuilloryApp::GameSortShapes {

namespace {

// An index past the end or an object that is gone is passed over, so a shorter list does no harm.
void ActivateAt(const std::vector<qe::Weak<qe::GameObject>>& objects, std::size_t index) {
  if (index >= objects.size()) return;
  if (qe::GameObject* object = objects[index].Get()) object->SetActive(true);
}

}  // namespace

std::vector<qe::GameObject*> GameSortShapesAsiaOutro::Actors() const {
  std::vector<qe::GameObject*> actors;
  for (const auto* list : {&lights, &lightsShadow})
    for (const auto& light : *list)
      if (qe::GameObject* object = light.Get()) actors.push_back(object);
  return actors;
}

// Window 0 now (0.4 s after the start), window 2 at 0.8 s, window 1 at 1.0 s.
void GameSortShapesAsiaOutro::OwnStep() {
  LightWindow(0);
  // Both delays count from this call, not from each other: 0.4 + 0.4 = 0.8 s, and 0.4 + 0.6 = 1.0
  // s.
  After(0.4f, [this] { LightWindow(2); });
  After(0.6f, [this] { LightWindow(1); });
}

void GameSortShapesAsiaOutro::LightWindow(std::size_t window) {
  // Each list is checked on its own, so a window without a shadow still lights up.
  ActivateAt(lights, window);
  ActivateAt(lightsShadow, window);
}

}  // namespace QuilloryApp::GameSortShapes
