// Frame-driven helpers that change one property of an object over time without the tween library, and
// a few small queries. The routines are started by the caller on one of its components:
//
//   qe::StartRoutine(*this, StageUtils::Actions::FadeOverTime(darkLayer, 30.0f / 255, 0.2f));
//
// Each routine holds its target weakly: when the target is destroyed while it runs, it ends at once and
// touches nothing more.
//
// The moves, scales and rotations over seconds take their start value at the first step; each step
// sets start + (end − start) × min(elapsed / seconds, 1), adds the frame time and waits for the end of
// the frame; once the time is used up they set exactly the end value. With seconds ≤ 0 the first step
// jumps to the end. A routine started during a frame takes its first step at once and its second at
// the end of that same frame, so that frame's time counts twice.
//
// The colour changes and fades take the start colour at the first step, then add the frame time before
// every later step; while the time is not used up they set the blend and wait one frame, then they set
// exactly the end colour. With a duration ≤ 0 the first step sets the end colour.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_owner.h"
#include "engine/ui/image.h"
#include "utils/quaternion.h"
#include "utils/texture.h"

namespace StageUtils {

class Actions {
 public:
  static constexpr float kDefaultSpeed = 20;  // world units per second

  // World position.
  static qe::Routine MoveOverSeconds(const qe::Weak<qe::GameObject>& object, qe::Vec3 end, float seconds);
  // World position towards `end` by at most speed × frame time each step, until it is there.
  static qe::Routine MoveOverSpeed(qe::Weak<qe::GameObject> object, qe::Vec3 end, float speed = kDefaultSpeed);
  // Anchored position of the object's RectTransform (x and y of `end`); ends at once without one.
  static qe::Routine MoveOverSecondsByRectTransform(const qe::Weak<qe::GameObject>& object, qe::Vec3 end,
                                                    float seconds);
  // Local scale.
  static qe::Routine ScaleOverSeconds(const qe::Weak<qe::GameObject>& object, qe::Vec3 scaleTo, float seconds);
  // Local rotation, blended as quaternions (normalised linear blend, the shorter way), towards the z
  // angle `z` (degrees) or towards `rotateTo`; it finishes on exactly the target.
  static qe::Routine RotateOverSeconds(qe::Weak<qe::GameObject> object, float z, float seconds);
  static qe::Routine RotateOverSeconds(const qe::Weak<qe::GameObject>& object, Quaternion rotateTo, float seconds);

  // Colour of an image, or of the object's sprite renderer (ends at once without one).
  static qe::Routine ChangeColorOverTime(const qe::Weak<qe::Image>& image, qe::Color end, float duration);
  static qe::Routine ChangeColorOverTime(const qe::Weak<qe::GameObject>& object, qe::Color end, float duration);
  // Alpha only, red, green and blue kept: of the object's sprite renderer, an image or a sprite renderer.
  static qe::Routine FadeOverTime(const qe::Weak<qe::GameObject>& object, float opacity, float duration);
  static qe::Routine FadeOverTime(const qe::Weak<qe::Image>& image, float opacity, float duration);
  static qe::Routine FadeOverTime(const qe::Weak<qe::SpriteRenderer>& spriteRenderer, float opacity, float duration);

  // A shake of the object's local rotation, each step a RotateOverSeconds started on `behaviour`: to 15°
  // in 0.1 s, to −15° in 0.2 s, to 15° in 0.2 s, back to 0° in 0.1 s. When the object is missing at the
  // start it waits one frame first; it stops when `behaviour` is gone.
  static qe::Routine ActionWrong(qe::Weak<qe::Component> behaviour, qe::Weak<qe::GameObject> object);

  // The length in seconds of the animation of exactly that name among the skeleton's animations (the
  // last one if several share the name); 0 when there is none or no skeleton asset.
  static float AnimationTime(const qe::SkeletonOwner& animator, std::string_view animationName);
  // The direct children, in child order (the two are the same).
  static std::vector<qe::GameObject*> ChildrenOfGameobject(const qe::GameObject& object);
  static std::vector<qe::GameObject*> GetChildrenOfGameobject(const qe::GameObject& object) {
    return ChildrenOfGameobject(object);
  }
  // Loads the scene of the current engine at once, without a transition.
  static void LoadScene(std::string_view nameOfScene);
  // The world point shown at the screen position (width × percentage, height × percentage), measured
  // from the lower-left corner. The name is the one the game's design gives it.
  // NOLINTNEXTLINE(readability-identifier-naming)
  static qe::Vec2 getScreenSizeInPoints(float percentage = 1);
  static qe::Vec2 ConvertV3ToV2(qe::Vec3 vector) { return vector.Xy(); }
  // Whether the collider the engine reports at the world x and y of `obj` is the collider of
  // `colliderObject`; false when either is missing.
  static bool IsObjectInCollider(const qe::GameObject& obj, const qe::GameObject& colliderObject);
  // A PNG or JPEG file of the device. None when there is no file or it is not such a picture. Its name is
  // the text after the path's last "/", cut at its first "." ("shelf/app.icon.png" gives "app").
  static std::optional<Texture> LoadPNG(const std::string& filePath);
};

}  // namespace StageUtils
