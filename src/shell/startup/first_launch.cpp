/*
 * Stores the intro mark in the preferences when the component starts.
 */
#include "shell/startup/first_launch.h"

#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

void FirstLaunch::Start() { GetEngine().System<qe::Preferences>().SetInt(kComingFromIntroKey, 1); }
