/*
 * Reads and checks a scene's plan before any object exists, and returns a function that builds it
 * later.
 */
#include "engine/document/document_scene_source.h"

namespace qe {

Result<std::function<void(Scene&)>> DocumentSceneSource::Prepare(std::string_view name) {
  auto plan = library_.ReadScene(name);
  if (!plan) return Failure{plan.Message()};
  return std::function<void(Scene&)>([plan = *plan](Scene& scene) { plan->Build(scene, nullptr); });
}

}  // namespace qe
