// The routines of Actions that change a property over time.
#include <array>
#include <cmath>
#include <functional>

#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/ui/rect_transform.h"
#include "utils/actions.h"

namespace StageUtils {
namespace {

// One property of a target that may go away: whether the target still exists, and the value.
template <class T>
struct Property {
  // Must be asked before `get` or `set`: those two go through the weak reference without checking
  // it, so the target has to be checked again after each wait.
  std::function<bool()> exists;
  std::function<T()> get;
  std::function<void(T)> set;
};

float FrameTime() { return qe::Engine::Current().Time().deltaTime; }

template <class T>
T Blend(T start, T end, float fraction) {
  return qe::Lerp(start, end, fraction);
}

// Quaternions take this overload ahead of the template, so OverSeconds can call Blend for
// positions, scales and rotations alike.
Quaternion Blend(Quaternion start, Quaternion end, float fraction) { return Quaternion::Nlerp(start, end, fraction); }

// The pattern of the routines that run for a number of seconds (see actions.h).
template <class T>
qe::Routine OverSeconds(Property<T> property, T end, float seconds) {
  if (!property.exists()) co_return;
  const T start = property.get();
  // With seconds = 1 and a frame time of 0.25 the loop sets the fractions 0, 0.25, 0.5 and 0.75,
  // waiting after each one; elapsed is then 1 and the line after the loop sets the end.
  for (float elapsed = 0; elapsed < seconds;) {
    if (!property.exists()) co_return;
    property.set(Blend(start, end, qe::Clamp01(elapsed / seconds)));
    elapsed += FrameTime();
    co_await qe::EndOfFrame{};
  }
  // The target may have gone during the last wait. Setting `end` itself, not a blend, leaves no
  // rounding error behind.
  if (property.exists()) property.set(end);
}

// The pattern of the colour changes and fades (see actions.h). `endOf` gives the end from the start.
qe::Routine ColorOverTime(Property<qe::Color> property, std::function<qe::Color(qe::Color)> endOf, float duration) {
  if (!property.exists()) co_return;
  const qe::Color start = property.get();
  // The end is worked out only now because a fade needs the red, green and blue that the target
  // has at the first step.
  const qe::Color end = endOf(start);
  // The increment runs after the wait, so it adds the time of the frame that has just begun. With
  // a duration of 1 and frames of 0.25 the blends are 0, 0.25, 0.5 and 0.75, and the fifth pass
  // sets the end.
  for (float t = 0;; t += FrameTime()) {
    // This check comes before the break, so the target is known to exist when the end colour is
    // set below the loop.
    if (!property.exists()) co_return;
    if (t >= duration) break;
    property.set(qe::Lerp(start, end, qe::Clamp01(t / duration)));
    co_await qe::NextFrame{};
  }
  property.set(end);
}

// The lambdas copy the weak reference, so the routine does not depend on the caller's variable
// staying alive between steps.
Property<qe::Vec3> WorldPosition(const qe::Weak<qe::GameObject>& object) {
  return {[object] { return static_cast<bool>(object); }, [object] { return object->GetTransform().Position(); },
          [object](qe::Vec3 p) { object->GetTransform().SetPosition(p); }};
}

Property<qe::Vec3> LocalScale(const qe::Weak<qe::GameObject>& object) {
  return {[object] { return static_cast<bool>(object); }, [object] { return object->GetTransform().LocalScale(); },
          [object](qe::Vec3 s) { object->GetTransform().SetLocalScale(s); }};
}

// The transform keeps a single z angle, so it is turned into a quaternion for blending and back
// into degrees at each set.
Property<Quaternion> LocalRotation(const qe::Weak<qe::GameObject>& object) {
  return {[object] { return static_cast<bool>(object); },
          [object] { return Quaternion::EulerZ(object->GetTransform().LocalRotation()); },
          [object](Quaternion q) { object->GetTransform().SetLocalRotation(q.ZDegrees()); }};
}

Property<qe::Vec2> AnchoredPosition(const qe::Weak<qe::RectTransform>& rect) {
  return {[rect] { return static_cast<bool>(rect); }, [rect] { return rect->anchoredPosition; },
          [rect](qe::Vec2 p) { rect->anchoredPosition = p; }};
}

template <class Colored>
Property<qe::Color> ColorOf(const qe::Weak<Colored>& target) {
  return {[target] { return static_cast<bool>(target); }, [target] { return target->color; },
          [target](qe::Color c) { target->color = c; }};
}

// A missing object and a missing renderer both give an empty reference, which ends ColorOverTime
// at its first check.
qe::Weak<qe::SpriteRenderer> SpriteRendererOf(const qe::Weak<qe::GameObject>& object) {
  return object ? object->GetComponent<qe::SpriteRenderer>() : nullptr;
}

std::function<qe::Color(qe::Color)> WithAlpha(float opacity) {
  return [opacity](qe::Color start) { return start.WithAlpha(opacity); };
}

std::function<qe::Color(qe::Color)> To(qe::Color end) {
  return [end](qe::Color) { return end; };
}

struct ShakeStep {
  float degrees;
  float seconds;
};
// From rest at 0° the swings cover 15°, 30°, 30° and 15°, so the speed is 150° per second
// throughout and the whole shake lasts 0.6 s.
constexpr std::array<ShakeStep, 4> kShake{{{15, 0.1f}, {-15, 0.2f}, {15, 0.2f}, {0, 0.1f}}};

}  // namespace

qe::Routine Actions::MoveOverSeconds(const qe::Weak<qe::GameObject>& object, qe::Vec3 end, float seconds) {
  return OverSeconds(WorldPosition(object), end, seconds);
}

// This function is itself a coroutine, so it takes the object by value: a reference parameter
// could outlive what it refers to once the routine is suspended.
qe::Routine Actions::MoveOverSpeed(qe::Weak<qe::GameObject> object, qe::Vec3 end, float speed) {
  constexpr float kArrived = 1e-10f;  // squared distance
  for (;;) {
    if (!object) co_return;
    qe::Transform& transform = object->GetTransform();
    const qe::Vec3 toEnd = end - transform.Position();
    const float squared = toEnd.x * toEnd.x + toEnd.y * toEnd.y + toEnd.z * toEnd.z;
    // The limit is on the squared distance, so the routine counts as arrived within about 0.00001
    // units.
    if (squared < kArrived) co_return;
    const float distance = std::sqrt(squared);
    const float step = speed * FrameTime();
    // At speed 20 and a frame time of 0.05 the step is 1 unit, a quarter of the way when 4 units
    // remain. A step that would reach or pass the end lands exactly on it, and the next pass finds
    // distance 0 and finishes.
    transform.SetPosition(step >= distance ? end : transform.Position() + toEnd * (step / distance));
    co_await qe::EndOfFrame{};
  }
}

qe::Routine Actions::MoveOverSecondsByRectTransform(const qe::Weak<qe::GameObject>& object, qe::Vec3 end,
                                                    float seconds) {
  // The rectangle is looked up when the function is called, not at the first step, so one added in
  // between is not noticed.
  qe::Weak<qe::RectTransform> rect = object ? object->GetComponent<qe::RectTransform>() : nullptr;
  return OverSeconds(AnchoredPosition(rect), end.Xy(), seconds);
}

qe::Routine Actions::ScaleOverSeconds(const qe::Weak<qe::GameObject>& object, qe::Vec3 scaleTo, float seconds) {
  return OverSeconds(LocalScale(object), scaleTo, seconds);
}

qe::Routine Actions::RotateOverSeconds(qe::Weak<qe::GameObject> object, float z, float seconds) {
  // Awaited rather than returned, so that the exact angle can be written after the blend has
  // finished; the object is checked again because it may have gone meanwhile.
  co_await OverSeconds(LocalRotation(object), Quaternion::EulerZ(z), seconds);
  // The blend ends on the same rotation, written as an angle it may give differently (270 as -90).
  if (object) object->GetTransform().SetLocalRotation(z);
}

qe::Routine Actions::RotateOverSeconds(const qe::Weak<qe::GameObject>& object, Quaternion rotateTo, float seconds) {
  return OverSeconds(LocalRotation(object), rotateTo, seconds);
}

qe::Routine Actions::ChangeColorOverTime(const qe::Weak<qe::Image>& image, qe::Color end, float duration) {
  return ColorOverTime(ColorOf(image), To(end), duration);
}

qe::Routine Actions::ChangeColorOverTime(const qe::Weak<qe::GameObject>& object, qe::Color end, float duration) {
  return ColorOverTime(ColorOf(SpriteRendererOf(object)), To(end), duration);
}

qe::Routine Actions::FadeOverTime(const qe::Weak<qe::GameObject>& object, float opacity, float duration) {
  return ColorOverTime(ColorOf(SpriteRendererOf(object)), WithAlpha(opacity), duration);
}

qe::Routine Actions::FadeOverTime(const qe::Weak<qe::Image>& image, float opacity, float duration) {
  return ColorOverTime(ColorOf(image), WithAlpha(opacity), duration);
}

qe::Routine Actions::FadeOverTime(const qe::Weak<qe::SpriteRenderer>& spriteRenderer, float opacity, float duration) {
  return ColorOverTime(ColorOf(spriteRenderer), WithAlpha(opacity), duration);
}

qe::Routine Actions::ActionWrong(qe::Weak<qe::Component> behaviour, qe::Weak<qe::GameObject> object) {
  // If the object is still missing after this frame, the steps below start all the same, and each
  // rotation ends at its own first check.
  if (!object) co_await qe::NextFrame{};
  for (const ShakeStep& step : kShake) {
    // Fetched anew for each step, since the component may be destroyed during the wait at the end
    // of the loop.
    qe::Component* owner = behaviour.Get();
    if (!owner) co_return;
    // The rotation runs as a routine of its own and is not awaited; the wait below, of the same
    // length, spaces the steps. Each rotation reads its start angle at its first step, so it
    // carries on from wherever the object is then.
    qe::StartRoutine(*owner, RotateOverSeconds(object, step.degrees, step.seconds));
    co_await qe::Seconds(step.seconds);
  }
}

}  // namespace StageUtils
