// A drawing slot of a posed skeleton. Its colour (alpha included) and image are the caller's: they
// start from the slot's setup values and stay as set. Animations that key the slot's alpha or image
// act on top of them while they play, without changing them, so a slot hidden by the game stays
// hidden by whatever animation is not keying it, and comes back to the game's value when the
// animation stops.
#pragma once

#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_data.h"

namespace qe {

class Slot {
 public:
  explicit Slot(const SlotData& data) : data_(&data), color_(data.color), image_(data.image) {}

  const SlotData& Data() const { return *data_; }
  const std::string& Name() const { return data_->name; }
  int GetBone() const { return data_->bone; }

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  const SpriteRef& GetImage() const { return image_; }
  void SetImage(SpriteRef image) { image_ = std::move(image); }
  void SetToSetupPose() {
    color_ = data_->color;
    image_ = data_->image;
  }

  // What is drawn: the caller's values with the animations' effect on top.
  Color DrawnColor() const { return color_.WithAlpha(color_.a * alphaKeep_ + alphaAdded_); }
  const SpriteRef& DrawnImage() const { return animatedImage_ ? *animatedImage_ : image_; }

 private:
  friend class PoseMixer;
  // The animations leave the drawn alpha at `alpha × alphaKeep_ + alphaAdded_`: each track that keys
  // it moves it part of the way (all the way at full weight) to the track's value.
  void ClearAnimated() {
    alphaKeep_ = 1;
    alphaAdded_ = 0;
    animatedImage_ = nullptr;
  }
  void BlendAlpha(float target, float weight) {
    alphaKeep_ *= 1 - weight;
    alphaAdded_ = alphaAdded_ * (1 - weight) + target * weight;
  }

  const SlotData* data_;
  Color color_;
  SpriteRef image_;
  float alphaKeep_ = 1;
  float alphaAdded_ = 0;
  const SpriteRef* animatedImage_ = nullptr;  // into the animation data; null: the caller's image
};

}  // namespace qe
