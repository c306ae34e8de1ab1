// Position, rotation (degrees about z) and scale of a scene object, relative to its parent.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace qe {

class GameObject;

class Transform final : public Lifetime {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& GetGameObject() const { return owner_; }

  // Hierarchy. Children keep their order; a root's sibling index is its place among its scene's roots.
  Transform* Parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
  const std::vector<Transform*>& Children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  bool IsChildOf(const Transform& ancestor) const;
  // Finds a descendant by a "/"-separated path of names ("Shelf/Item 1").
  Transform* Find(std::string_view path) const;
  Transform* Root();

  // Local values.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  // World values.
  Vec3 Position() const;
  void SetPosition(Vec3 p);
  float Rotation() const;
  void SetRotation(float degrees);
  Vec3 LossyScale() const;

  Affine2 LocalToWorld() const;
  Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  void Translate(Vec3 delta) { SetPosition(Position() + delta); }

 private:
  friend class Engine;
  friend class GameObject;
  friend class Scene;
  std::vector<Transform*>& SiblingList();
  void Detach();
  void Attach(Transform* parent, int index);

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace qe
