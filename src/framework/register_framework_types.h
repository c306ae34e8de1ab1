// The framework's components and records, with the fields that scenes set.
#pragma once

#include "engine/document/component_registry.h"

void RegisterFrameworkTypes(qe::ComponentRegistry& registry);
