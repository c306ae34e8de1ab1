#include "engine/document/document_scene_source.h"

namespace qe {

std::function<void(Scene&)> DocumentSceneSource::Prepare(std::string_view name, std::string& error) {
  auto plan = library_.ReadScene(name, error);
  if (!plan) return {};
  return [plan](Scene& scene) { plan->Build(scene, nullptr); };
}

}  // namespace qe
