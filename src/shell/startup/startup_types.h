// The start-up scene's controllers and marks, for scene documents.
#pragma once

#include "engine/document/document_type.h"
#include "shell/startup/first_launch.h"
#include "shell/startup/initial_settings.h"
#include "shell/startup/intro_scene.h"
#include "shell/startup/plain_intro_scene.h"

namespace StageUtils {

using StartupTypes = qe::TypeList<Orientation, InitialSettings, IntroScene, QuilloryApp::IntroScene, FirstLaunch>;

}  // namespace StageUtils
