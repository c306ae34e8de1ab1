// What the binary tells the engine about the device and the session before the first scene: the
// device's language (--lang or the environment), the settings (the shipped file and the data
// folder's settings.json), the desktop's device services (in headless runs the URL opener only
// logs), the wall clock (the machine's in a window, virtual from --now or its default in headless
// runs and whenever --now is given), the sound trace (--trace-sounds), the session's pack (--pack,
// which wins over the biome a game scene implies), and the downloadable content's server, build
// and reachability (not with --offline).
#pragma once

#include "app/options.h"
#include "engine/scene/engine.h"

namespace quillory {

void PreparePlatform(qe::Engine& engine, const Options& options);

}  // namespace quillory
