/*
 * Turns the JSON of a skeleton's animations into Animation values and appends them to the
 * skeleton. One reader serves the animations in turn, resolving bone and slot names to indices, so
 * the skeleton's bones and slots must be filled in first. Timeline keys pass through ForEachKey,
 * and key and event times alike through ReadTime, which enforces a declared duration and tracks
 * the latest time for animations that declare none. Wrong input goes to the context's Fail, and
 * the code after such checks relies on Fail not returning.
 */
#include "engine/skeleton/animation_reader.h"

#include <algorithm>
#include <optional>
#include <string>

namespace qe {
namespace {

// Reads animations one at a time: their timelines, keys and events.
class AnimationReader {
 public:
  AnimationReader(const SkeletonData& skeleton, ReaderContext& context) : skeleton_(skeleton), context_(context) {}

  Animation Read(const std::string& name, const SkeletonJson& json) {
    context_.Object(json, "animation");
    context_.CheckMembers(json, {"duration", "bones", "slots", "events"});
    Animation animation;
    animation.name = name;
    // The reader is reused, so what the previous animation left behind is cleared.
    declaredDuration_.reset();
    latest_ = 0;
    // Read before the timelines, because ReadTime checks times against it.
    if (const SkeletonJson* duration = ReaderContext::Optional(json, "duration"))
      declaredDuration_ = context_.NumberAtLeast(*duration, "duration", 0);
    if (const SkeletonJson* bones = ReaderContext::Optional(json, "bones")) ReadBones(*bones, animation);
    if (const SkeletonJson* slots = ReaderContext::Optional(json, "slots")) ReadSlots(*slots, animation);
    if (const SkeletonJson* events = ReaderContext::Optional(json, "events")) ReadEvents(*events, animation);
    // Without a declared duration the animation ends at its latest key or event: keys up to 1.5
    // and an event at 2 give 2, and no times at all give 0.
    animation.duration = declaredDuration_.value_or(latest_);
    return animation;
  }

 private:
  void ReadBones(const SkeletonJson& bones, Animation& animation) {
    for (const auto& [boneName, timelines] : context_.Object(bones, "bones").items()) {
      ReaderContext::Scope scope(context_, "bone " + Quoted(boneName));
      const int bone = skeleton_.FindBone(boneName);
      if (bone < 0) context_.Fail("no such bone in the skeleton");
      context_.Object(timelines, "bone timelines");
      context_.CheckMembers(timelines, {"rotate", "translate", "scale"});
      for (const auto& [property, keys] : timelines.items()) {
        ReaderContext::Scope propertyScope(context_, property);
        // CheckMembers is given just the three names, so whatever is not translate or scale is
        // taken as rotate.
        BoneTimeline timeline{bone, BoneProperty::Rotate, {}};
        if (property == "translate") timeline.property = BoneProperty::Translate;
        if (property == "scale") timeline.property = BoneProperty::Scale;
        timeline.keys = ReadValueKeys(keys, [&](const SkeletonJson& value) {
          switch (timeline.property) {
            case BoneProperty::Rotate:
              return Vec2{context_.Number(value, "value"), 0};
            case BoneProperty::Translate:
              return context_.Pair(value, "value");
            case BoneProperty::Scale:
              return context_.Scale(value, "value");
          }
          // Not reached, as the switch returns for all three properties; it gives the lambda a
          // value on every path.
          return Vec2{};
        });
        animation.bones.push_back(std::move(timeline));
      }
    }
  }

  void ReadSlots(const SkeletonJson& slots, Animation& animation) {
    for (const auto& [slotName, timelines] : context_.Object(slots, "slots").items()) {
      ReaderContext::Scope scope(context_, "slot " + Quoted(slotName));
      const int slot = skeleton_.FindSlot(slotName);
      if (slot < 0) context_.Fail("no such slot in the skeleton");
      context_.Object(timelines, "slot timelines");
      context_.CheckMembers(timelines, {"alpha", "image"});
      if (const SkeletonJson* alpha = ReaderContext::Optional(timelines, "alpha")) {
        ReaderContext::Scope alphaScope(context_, "alpha");
        animation.alphas.push_back({slot, ReadValueKeys(*alpha, [&](const SkeletonJson& value) {
                                      const float a = context_.NumberAtLeast(value, "value", 0);
                                      // NumberAtLeast is given the lower bound only, so the upper
                                      // one is tested here; exactly 1 passes.
                                      if (a > 1) context_.Fail("value " + NumberText(a) + " is above 1");
                                      return Vec2{a, 0};
                                    })});
      }
      if (const SkeletonJson* image = ReaderContext::Optional(timelines, "image")) {
        ReaderContext::Scope imageScope(context_, "image");
        animation.images.push_back({slot, ReadImageKeys(*image)});
      }
    }
  }

  void ReadEvents(const SkeletonJson& events, Animation& animation) {
    float previous = 0;
    for (std::size_t i = 0; i < context_.Array(events, "events").size(); ++i) {
      ReaderContext::Scope scope(context_, "events[" + std::to_string(i) + "]");
      const SkeletonJson& event = context_.Object(events[i], "event");
      context_.CheckMembers(event, {"time", "name", "value"});
      AnimationEvent read;
      read.time = ReadTime(event);
      // Events may share a time, so only an earlier one is refused: 1, 1, 2 passes and 1, 0.5
      // fails.
      if (i > 0 && read.time < previous)
        context_.Fail("time " + NumberText(read.time) + " is before the previous event's " + NumberText(previous));
      previous = read.time;
      read.name = context_.Text(context_.Required(event, "name"), "name");
      if (const SkeletonJson* value = ReaderContext::Optional(event, "value")) {
        if (!value->is_string()) context_.Fail("value: expected a text");
        read.value = value->get<std::string>();
      }
      animation.events.push_back(std::move(read));
    }
  }

  // The caller's readValue turns the JSON value into a Vec2, so bones and alphas share the
  // handling of times and curves.
  template <class ReadValue>
  std::vector<Key> ReadValueKeys(const SkeletonJson& keys, ReadValue readValue) {
    std::vector<Key> read;
    ForEachKey(keys, {"time", "value", "curve"}, [&](const SkeletonJson& key, float time) {
      // A key that names no curve keeps the default-constructed one.
      Key k{time, readValue(context_.Required(key, "value")), {}};
      if (const SkeletonJson* curve = ReaderContext::Optional(key, "curve")) {
        const auto named = CurveNamed(context_.Text(*curve, "curve"));
        if (!named)
          context_.Fail("unknown curve " + Quoted(curve->get<std::string>()) + " (known: " + CurveNames() + ")");
        k.curve = *named;
      }
      read.push_back(k);
    });
    return read;
  }

  std::vector<ImageKey> ReadImageKeys(const SkeletonJson& keys) {
    std::vector<ImageKey> read;
    ForEachKey(keys, {"time", "value"}, [&](const SkeletonJson& key, float time) {
      const SkeletonJson& value = context_.Required(key, "value");
      // An explicit null makes a key that empties the slot, unlike the time before the first key,
      // when the slot is left alone.
      read.push_back({time, value.is_null() ? nullptr : context_.Image(value)});
    });
    return read;
  }

  // Checks the list and each key's members and time (after the previous key's, within the
  // duration), then calls `readKey(key, time)` in the key's place.
  template <class ReadKey>
  void ForEachKey(const SkeletonJson& keys, std::initializer_list<std::string_view> members, ReadKey readKey) {
    // SampleKeys needs at least one key, so an empty list is refused.
    if (context_.Array(keys, "keys").empty()) context_.Fail("no keys");
    float previous = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      ReaderContext::Scope scope(context_, "[" + std::to_string(i) + "]");
      const SkeletonJson& key = context_.Object(keys[i], "key");
      context_.CheckMembers(key, members);
      const float time = ReadTime(key);
      // Stricter than for events: 0, 1, 1 fails at the third key. The binary searches in
      // SampleKeys and KeyAt depend on this order. The first key has no predecessor and may lie at
      // 0.
      if (i > 0 && time <= previous)
        context_.Fail("time " + NumberText(time) + " is not after the previous key's " + NumberText(previous));
      previous = time;
      readKey(key, time);
    }
  }

  float ReadTime(const SkeletonJson& json) {
    const float time = context_.NumberAtLeast(context_.Required(json, "time"), "time", 0);
    // A time equal to the duration is allowed: with a duration of 2, 2 passes and 2.5 fails.
    // Without a declared duration there is no upper limit.
    if (declaredDuration_ && time > *declaredDuration_)
      context_.Fail("time " + NumberText(time) + " is after the animation's end (duration " +
                    NumberText(*declaredDuration_) + ")");
    latest_ = std::max(latest_, time);
    return time;
  }

  // The same skeleton that ReadAnimations appends to; only its bones and slots are looked up here.
  const SkeletonData& skeleton_;
  ReaderContext& context_;
  // Empty when the JSON gives no duration, which differs from a declared 0.
  std::optional<float> declaredDuration_;
  float latest_ = 0;  // the latest key or event time so far
};

}  // namespace

void ReadAnimations(const SkeletonJson& animations, SkeletonData& skeleton, ReaderContext& context) {
  AnimationReader reader(skeleton, context);
  for (const auto& [name, json] : context.Object(animations, "animations").items()) {
    ReaderContext::Scope scope(context, "animation " + Quoted(name));
    if (name.empty()) context.Fail("an animation needs a name");
    // Appended once Read has returned, so a half-read animation is never stored.
    skeleton.animations.push_back(reader.Read(name, json));
  }
}

}  // namespace qe
