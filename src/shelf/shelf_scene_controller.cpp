/*
 * Chooses between the two layouts once, in Start; an iPad gets the second one even in landscape,
 * as does a phone held upright.
 */
#include "shelf/shelf_scene_controller.h"

#include "utils/device_info.h"

namespace StageUtils::Shelf {

void ShelfSceneController::Start() {
  const bool landscapePhone = !DeviceInfo::IsIpad() && DeviceInfo::IsDeviceLandscape();
  if (qe::GameObject* design = iphoneLandscapeDesign.Get()) design->SetActive(landscapePhone);
  if (qe::GameObject* design = notIphoneLandscapeDesign.Get()) design->SetActive(!landscapePhone);
}

}  // namespace StageUtils::Shelf
