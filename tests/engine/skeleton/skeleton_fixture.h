// A virtual-clock engine (0.1 s frames), a few pictures made in code and a small test skeleton:
//
//   root ── arm (at x = 1)        slots: "body" on root, "hand" on arm (both the 1 × 1 "square")
//
// with animations that each key one thing, so a test can tell exactly what moved.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_reader.h"
#include "support/frame_stepping.h"

namespace qe {

// Supplies what skeleton tests share: a small skeleton in JSON, an engine whose time moves by a
// fixed step, pictures that need no files, and a recorder for reported events. A test spawns a
// skeleton, which reads the JSON with the fixture's pictures and attaches the data to a new
// object, then sets animations and runs frames. A Journal has to be attached before those frames,
// as it records only what is reported while it listens. Tests rely on the exact names, times and
// bone order here, so a change can break expectations elsewhere.
inline constexpr const char* kTestSkeleton = R"({
  "format": 1,
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "position": [1, 0]}
  ],
  "slots": [
    {"name": "body", "bone": "root", "image": "square"},
    {"name": "hand", "bone": "arm", "image": "square"}
  ],
  "animations": {
    "turn": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}}},
    "hold30": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "value": 30}]}}},
    "hold90": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "value": 90}]}}},
    "lift": {"duration": 1, "bones": {"arm": {"translate": [{"time": 0, "value": [0, 2]}]}}},
    "beat": {"duration": 1, "events": [
      {"time": 0, "name": "start"}, {"time": 0.5, "name": "middle", "value": "half"}, {"time": 1, "name": "end"}
    ]},
    "short": {"duration": 0.3},
    "fade": {"slots": {"hand": {"alpha": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}}},
    "blink": {"duration": 1, "slots": {"hand": {"image": [
      {"time": 0, "value": "eye-open"}, {"time": 0.5, "value": "eye-closed"}, {"time": 0.8, "value": null}
    ]}}},
    "wink": {"duration": 1, "slots": {"hand": {"image": [{"time": 0, "value": "eye-closed"}]}}}
  }
})";

class SkeletonTest : public ::testing::Test, protected testing::FrameStepping {
 protected:
  // Ten frames make one second, so the "turn" animation moves the arm 9° a frame.
  static constexpr double kStep = 0.1;

  // Bases are built before members, so FrameStepping receives a reference to an engine that isn't
  // constructed yet.
  SkeletonTest() : FrameStepping(engine) {
    // "wide" has its pivot at a corner, which lets a test tell pivot from centre.
    for (const SpriteRef& sprite : {MakeSprite("square", {1, 1}), MakeSprite("wide", {2, 1}, {0, 0}),
                                    MakeSprite("eye-open", {0.5f, 0.5f}), MakeSprite("eye-closed", {0.5f, 0.1f})})
      sprites[sprite->name] = sprite;
  }

  // The function refers to this fixture and looks names up when called, so it must not outlive the
  // test. An unknown name gives null.
  ImageResolver Images() {
    return [this](std::string_view name) -> SpriteRef {
      const auto it = sprites.find(std::string(name));
      return it == sprites.end() ? nullptr : it->second;
    };
  }
  // The skeleton in `json`; a refused document fails the test.
  SkeletonDataRef Data(std::string_view json = kTestSkeleton, std::string name = "test") {
    // A refusal records a failure with the reader's message but doesn't stop the test, which goes
    // on with null.
    Result<SkeletonDataRef> data = ReadSkeletonData(json, std::move(name), "test.json", Images());
    EXPECT_TRUE(data) << data.Message();
    return data ? *data : nullptr;
  }
  // The engine owns the component, so the reference is good only until its object is destroyed.
  SkeletonAnimation& Spawn(SkeletonDataRef data, std::string name = "skeleton") {
    auto* skeleton = engine.CreateObject(std::move(name))->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(std::move(data));
    return *skeleton;
  }
  SkeletonAnimation& Spawn() { return Spawn(Data()); }

  // Index 1 is "arm" in the default skeleton; data with a single bone has no such element.
  static float ArmRotation(const SkeletonAnimation& s) { return s.GetSkeleton().Bones()[1].rotation; }

  // Tests that call SetStep cast the engine's clock to VirtualClock, which is valid because of
  // this line.
  Engine engine{std::make_unique<VirtualClock>(kStep)};
  std::map<std::string, SpriteRef> sprites;
};

// Records what a state reports, as "name@frame" for events and "complete:animation@frame".
class Journal {
 public:
  // The listeners point back at this journal, so it has to stay in place for as long as the state
  // may report.
  Journal(Engine& engine, AnimationState& state) : engine_(engine) {
    state.onEvent.Add([this](TrackEntry&, const AnimationEvent& e) { Write(e.name); });
    state.onComplete.Add([this](TrackEntry& entry) { Write("complete:" + entry.GetAnimation().name); });
  }
  const std::vector<std::string>& GetLines() const { return lines_; }
  // Despite the parameter's name, the whole text before '@' must match: "complete:beat" counts
  // "complete:beat@10", "complete" doesn't.
  int Count(std::string_view prefix) const {
    int n = 0;
    for (const std::string& line : lines_) n += line.substr(0, line.find('@')) == prefix;
    return n;
  }

 private:
  // The frame is read as the callback runs, so it is the frame whose update made the report.
  void Write(const std::string& what) { lines_.push_back(what + "@" + std::to_string(engine_.Time().frameCount)); }
  Engine& engine_;
  std::vector<std::string> lines_;
};

}  // namespace qe
