// The engine's own component types, for documents.
#pragma once

#include "engine/document/component_registry.h"

namespace qe {

// SpriteRenderer, RectTransform, Graphic (abstract), Image, CanvasGroup and the Sprite asset type.
void RegisterEngineTypes(ComponentRegistry& registry);

}  // namespace qe
