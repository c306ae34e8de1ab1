/*
 * Looks up the current event system in the engine on each call, caching nothing.
 */
#include "engine/ui/event_system.h"

#include "engine/scene/engine.h"

namespace qe {

EventSystem* EventSystem::Current(Engine& engine) { return engine.FindObjectOfType<EventSystem>(); }

}  // namespace qe
