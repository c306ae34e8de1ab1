// The game binary's whole run: parses the flags, sets up the engine and its services, loads the
// first scene and runs the frame loop. Returns the process's exit code.
#pragma once

#include <functional>

#include "app/game_services.h"

namespace quillory {

// `extend`, when given, adds to the services before the first scene loads (the test binary adds
// the fixture scenes and their components).
int RunGame(int argc, char** argv, const std::function<void(GameServices&)>& extend = {});

}  // namespace quillory
