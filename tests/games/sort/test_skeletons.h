// Small skeletons for the sorting games' tests: one drawing slot and the animations asked for.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_reader.h"

namespace QuilloryApp::testing {

// Skeleton data with the animations named, each 0.5 s long.
inline qe::SkeletonDataRef SkeletonWith(const std::vector<std::string>& animations) {
  std::string json = R"({"format": 1, "bones": [{"name": "root"}],
    "slots": [{"name": "body", "bone": "root", "image": "square"}], "animations": {)";
  for (std::size_t i = 0; i < animations.size(); ++i)
    json += (i ? ", \"" : "\"") + animations[i] + R"(": {"duration": 0.5})";
  json += "}}";
  auto data = qe::ReadSkeletonData(json, "picture", "picture.json", [](std::string_view name) {
    return qe::MakeSprite(std::string(name), {1, 1});
  });
  EXPECT_TRUE(data) << data.Message();
  return data ? *data : nullptr;
}

// The animation playing on track 1, or empty.
inline std::string Playing(const qe::SkeletonAnimation& skeleton) {
  const qe::TrackEntry* entry = skeleton.State().GetCurrent(1);
  return entry ? std::string(entry->GetAnimation().name) : std::string();
}

}  // namespace QuilloryApp::testing
