// The session model's types that scene documents can name.
#pragma once

#include "engine/document/component_registry.h"

namespace QuilloryHelpers {

// The enums Pack and Level, written in documents by their member names ("WildWest", "SortColors").
void RegisterSessionTypes(qe::ComponentRegistry& registry);

}  // namespace QuilloryHelpers
