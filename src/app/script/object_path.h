// Scene objects named by a script: a "/"-separated path of names from a root object
// ("Canvas/ScrollView_main/ScrollView_rect/3/content"), in the active scene and then in the scene of
// the objects kept across loads. Where several objects match, the first active one is taken.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace quillory {

// The object at `path`, or null.
qe::GameObject* FindObjectAtPath(qe::Engine& engine, std::string_view path);

// What lies near a path that leads nowhere, for the failure message: the longest start of the path
// that exists and the names of the objects under it, or the root objects when not even the first name
// matches ("'Canvas' holds: Title, ScrollView_main").
std::string DescribeNearPath(qe::Engine& engine, std::string_view path);

// Where a finger touches the object, in screen pixels: the centre of its collider through the main
// camera (world objects), or else the centre of its rectangle (interface elements). Nothing for an
// object that has neither.
std::optional<qe::Vec2> TouchPointOf(qe::Engine& engine, const qe::GameObject& object);

// Where a finger touches the object when that point lies on the screen; nothing otherwise (an object
// parked off the screen, or one that cannot be touched).
std::optional<qe::Vec2> OnScreenTouchPointOf(qe::Engine& engine, const qe::GameObject& object);

}  // namespace quillory
