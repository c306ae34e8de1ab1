/*
 * Finds objects by a depth-first walk over names and turns an object into a point on the screen.
 * Lookup and failure description share one walk, `Follow`, so both agree on how far a path leads.
 * The touch points are computed anew at each call, so a caller can compare them between frames to
 * see movement.
 */
#include "app/script/object_path.h"

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/element_frame.h"

namespace quillory {
namespace {

// The names are views into `path` and must not outlive its text. There is at least one name, even
// for an empty path, so `Follow` can read index 0.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> names;
  for (;;) {
    const auto slash = path.find('/');
    names.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) return names;
    path.remove_prefix(slash + 1);
  }
}

std::vector<qe::GameObject*> Children(const qe::GameObject& object) {
  std::vector<qe::GameObject*> children;
  for (qe::Transform* child : object.GetTransform().Children())
    if (child->GetGameObject().IsAlive()) children.push_back(&child->GetGameObject());
  return children;
}

// The active scene's roots come first, so they win over persistent objects that match equally
// well.
std::vector<qe::GameObject*> Roots(qe::Engine& engine) {
  std::vector<qe::GameObject*> roots = engine.ActiveScene().RootObjects();
  for (qe::GameObject* root : engine.PersistentScene().RootObjects()) roots.push_back(root);
  return roots;
}

// Follows `names` from `candidates` down; the first active match, else the first match, else null.
// `deepest` and `reached` keep the object where the path got furthest and how many names it matched.
qe::GameObject* Follow(const std::vector<qe::GameObject*>& candidates, const std::vector<std::string_view>& names,
                       std::size_t index, qe::GameObject*& deepest, std::size_t& reached) {
  // An inactive match is only kept in reserve while the other branches are tried. With two roots
  // named "Canvas", the first one inactive, "Canvas/Play" gives the second one's active "Play".
  qe::GameObject* inactive = nullptr;
  for (qe::GameObject* candidate : candidates) {
    if (candidate->Name() != names[index]) continue;
    // Strictly greater, so the first object to reach a depth stays the deepest. For
    // "Canvas/Menu/Play" where "Menu" has no "Play", `reached` ends at 2 and `deepest` is "Menu".
    if (index + 1 > reached) {
      reached = index + 1;
      deepest = candidate;
    }
    qe::GameObject* found =
        index + 1 == names.size() ? candidate : Follow(Children(*candidate), names, index + 1, deepest, reached);
    if (!found) continue;
    if (found->ActiveInHierarchy()) return found;
    if (!inactive) inactive = found;
  }
  return inactive;
}

std::string NameList(const std::vector<qe::GameObject*>& objects) {
  constexpr std::size_t kMostNames = 16;
  std::string list;
  for (std::size_t i = 0; i < objects.size() && i < kMostNames; ++i) list += (i ? ", " : "") + objects[i]->Name();
  if (objects.size() > kMostNames) list += ", ...";
  return list.empty() ? "nothing" : list;
}

}  // namespace

qe::GameObject* FindObjectAtPath(qe::Engine& engine, std::string_view path) {
  qe::GameObject* deepest = nullptr;
  std::size_t reached = 0;
  return Follow(Roots(engine), SplitPath(path), 0, deepest, reached);
}

std::string DescribeNearPath(qe::Engine& engine, std::string_view path) {
  const std::vector<std::string_view> names = SplitPath(path);
  qe::GameObject* deepest = nullptr;
  std::size_t reached = 0;
  // The result is dropped: only `deepest` and `reached` matter here. `deepest` stays null when no
  // root has the first name.
  Follow(Roots(engine), names, 0, deepest, reached);
  if (!deepest) return "the roots are: " + NameList(Roots(engine));
  std::string start;
  for (std::size_t i = 0; i < reached; ++i) start += (i ? "/" : "") + std::string(names[i]);
  return "'" + start + "' holds: " + NameList(Children(*deepest));
}

std::optional<qe::Vec2> TouchPointOf(qe::Engine& engine, const qe::GameObject& object) {
  if (const auto* collider = object.GetComponent<qe::Collider2D>()) {
    const qe::Vec2 centre = collider->Bounds().Center();
    return qe::Camera::Main(engine).WorldToScreenPoint(qe::Vec3(centre));
  }
  if (const auto frame = qe::LayoutElement(object)) return frame->ScreenBounds().Center();
  return std::nullopt;
}

std::optional<qe::Vec2> OnScreenTouchPointOf(qe::Engine& engine, const qe::GameObject& object) {
  const auto point = TouchPointOf(engine, object);
  const qe::ScreenInfo& screen = engine.Screen();
  // The edges count as on the screen: x equal to the width still passes.
  if (!point || point->x < 0 || point->y < 0 || point->x > screen.width || point->y > screen.height)
    return std::nullopt;
  return point;
}

}  // namespace quillory
