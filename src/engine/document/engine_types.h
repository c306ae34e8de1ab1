// The engine's own component types, for documents.
#pragma once

#include "engine/document/component_registry.h"

namespace qe {

// Every component the engine offers to documents (sprites, skeletons, particle bursts, colliders,
// camera, audio sources, the interface canvas, translated pictures), their enums, and the Sprite,
// AudioClip and SkeletonData asset types.
void RegisterEngineTypes(ComponentRegistry& registry);

}  // namespace qe
