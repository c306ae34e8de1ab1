/*
 * Maintains the tree of transforms and converts between local and world values. Only local values
 * are stored; world values are worked out by walking up the parents on each call, so moving a
 * parent needs no update of its children. Depth (z) and rotation add up along the chain, while x
 * and y go through 2D matrices. Detach and Attach edit the list that SiblingList picks by parent_.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace qe {

std::vector<Transform*>& Transform::SiblingList() { return parent_ ? parent_->children_ : owner_.GetScene().roots_; }

void Transform::Detach() {
  // Searched from the back: tearing a scene down detaches its roots last to first, each in O(1).
  auto& list = SiblingList();
  if (auto it = std::find(list.rbegin(), list.rend(), this); it != list.rend()) list.erase(std::next(it).base());
  // Cleared only after the erase, as SiblingList depends on it.
  parent_ = nullptr;
}

void Transform::Attach(Transform* parent, int index) {
  parent_ = parent;
  auto& list = SiblingList();
  // Out-of-range indices are clamped, so 1 << 30 means last.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) return;  // would make a cycle
  // World values are read while the old parent chain is still in place.
  const Vec3 worldPos = Position();
  const float worldRot = Rotation();
  const Vec3 worldScale = LossyScale();
  Detach();
  if (parent && &parent->owner_.GetScene() != &owner_.GetScene()) owner_.MoveToScene(parent->owner_.GetScene());
  Attach(parent, 1 << 30);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 parentScale = parent ? parent->LossyScale() : Vec3{1, 1, 1};
    // Undoes the new parent's scale: world 2 under parent 4 gives local 0.5. A parent scale of 0
    // gives 0 instead of a division by zero.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                   safeDiv(worldScale.z, parentScale.z)};
  }
  // The new parent may be active where the old one was not, or the reverse.
  owner_.RefreshActive();
}

int Transform::GetSiblingIndex() const {
  const auto& list = const_cast<Transform*>(this)->SiblingList();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  // Kept because Detach clears parent_. The index counts places without this transform: in A, B,
  // C, moving A to 1 gives B, A, C.
  Transform* parent = parent_;
  Detach();
  Attach(parent, index);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at the transform itself, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->owner_.Name() != head) continue;
    if (slash == std::string_view::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Affine2 Transform::LocalToWorld() const {
  const Affine2 local = Affine2::TRS(localPosition_.Xy(), localRotation_, localScale_.Xy());
  return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec3 Transform::Position() const {
  if (!parent_) return localPosition_;
  const Vec2 p = parent_->LocalToWorld().Apply(localPosition_.Xy());
  return {p.x, p.y, localPosition_.z + parent_->Position().z};
}

void Transform::SetPosition(Vec3 p) {
  if (!parent_) {
    localPosition_ = p;
    return;
  }
  const Vec2 local = parent_->WorldToLocal().Apply(p.Xy());
  localPosition_ = {local.x, local.y, p.z - parent_->Position().z};
}

float Transform::Rotation() const { return parent_ ? parent_->Rotation() + localRotation_ : localRotation_; }

// World 90 under a parent at 30 stores 60.
void Transform::SetRotation(float degrees) { localRotation_ = parent_ ? degrees - parent_->Rotation() : degrees; }

Vec3 Transform::LossyScale() const {
  if (!parent_) return localScale_;
  const Vec3 p = parent_->LossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  const Vec2 p = LocalToWorld().Apply(local.Xy());
  return {p.x, p.y, Position().z + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec2 p = WorldToLocal().Apply(world.Xy());
  return {p.x, p.y, world.z - Position().z};
}

}  // namespace qe
