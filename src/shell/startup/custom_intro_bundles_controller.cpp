/*
 * Reads one setting from a prefab by making a temporary live copy, taking the name from its
 * component and destroying the copy. A failure on the way gives an empty result.
 */
#include "shell/startup/custom_intro_bundles_controller.h"

#include "engine/core/log.h"
#include "engine/document/document_plan.h"
#include "engine/document/document_scene_source.h"

std::optional<std::string> BundlesController::LoadProductName(qe::Engine& engine) {
  auto* documents = dynamic_cast<qe::DocumentSceneSource*>(engine.GetSceneSource());
  if (!documents) return std::nullopt;
  auto prefab = documents->LoadPrefab(kAssetName);
  if (!prefab) {
    qe::Log(std::string("The data asset '") + kAssetName + "' couldn't be read: " + prefab.Message());
    return std::nullopt;
  }
  qe::GameObject* copy = qe::Instantiate(*prefab);
  auto* controller = copy ? copy->GetComponent<BundlesController>() : nullptr;
  std::optional<std::string> name;
  if (controller)
    name = controller->productName;
  else
    qe::Log(std::string("The data asset '") + kAssetName + "' has no BundlesController");
  // `name` holds its own string, so it outlives the copy; a copy without the component is
  // destroyed too.
  if (copy) engine.Destroy(copy);
  return name;
}
