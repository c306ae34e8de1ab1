/*
 * Start records the size the rectangle begins with, and Update derives the free side from that
 * record, not from the current size, so repeated frames cannot drift.
 */
#include "utils/relative_streching.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace StageUtils {

void RelativeStreching::Start() {
  if (const auto* rect = GetGameObject().GetComponent<qe::RectTransform>()) {
    initWidth = rect->sizeDelta.x;
    initHeight = rect->sizeDelta.y;
  }
}

void RelativeStreching::Update() {
  auto* rect = GetGameObject().GetComponent<qe::RectTransform>();
  // A side that started at 0 gives no aspect to keep.
  if (!rect || initWidth == 0 || initHeight == 0) return;
  // From a 200 × 100 start, width 300 gives 300 × 150.
  if (width != 0)
    rect->sizeDelta = {width, width * initHeight / initWidth};
  else if (height != 0)
    rect->sizeDelta = {height * initWidth / initHeight, height};
}

}  // namespace StageUtils
