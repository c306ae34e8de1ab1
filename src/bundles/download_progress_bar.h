// The progress bar of a bundle download, as the intro and the menu icon show it: a copy of a
// template with a child "progress" whose image fills from 0 to 1, hidden by a canvas group until
// the first progress arrives.
#pragma once

#include "engine/document/prefab.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace StageUtils {

// A copy of `prefab` as the last child of `parent` at the given scale, invisible (a canvas group of
// opacity 0). Null for an empty template.
qe::GameObject* MakeHiddenProgressBar(const qe::PrefabRef& prefab, qe::Transform& parent, float scale);
// Makes the bar visible and fills its "progress" child to `progress`.
void ShowDownloadProgress(qe::GameObject* bar, float progress);
// Hides the bar again.
void HideDownloadProgress(qe::GameObject* bar);
// The image of the bar's child "progress", or null.
qe::Image* ProgressFill(qe::GameObject* bar);

}  // namespace StageUtils
