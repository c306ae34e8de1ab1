/*
 * Gathers weighted samples for one track at a time, then blends their averages over the pose the
 * lower tracks left. Begin comes first in each frame because it sizes the buffers for the
 * skeleton; each track then goes through BeginTrack, its Add calls and EndTrack. Bone and slot
 * numbers in the animations index those buffers directly, so they must belong to that same
 * skeleton.
 */
#include "engine/skeleton/pose_mixer.h"

#include <algorithm>

namespace qe {
namespace {

// Images can't be blended, so they switch at the halfway point of a fade; below this weight the
// slot keeps what lay under the track.
constexpr float kImageWeight = 0.5f;

}  // namespace

void PoseMixer::Begin(Skeleton& skeleton) {
  skeleton.SetBonesToSetupPose();
  for (Slot& slot : skeleton.Slots()) slot.ClearAnimated();
  bones_.resize(skeleton.Bones().size() * kBoneChannels);
  alphas_.resize(skeleton.Slots().size());
  images_.resize(skeleton.Slots().size());
}

void PoseMixer::BeginTrack() {
  std::fill(bones_.begin(), bones_.end(), Channel{});
  std::fill(alphas_.begin(), alphas_.end(), Channel{});
  std::fill(images_.begin(), images_.end(), ImageChoice{});
}

void PoseMixer::Add(const Animation& animation, float time, float weight) {
  if (weight <= 0) return;
  for (const BoneTimeline& timeline : animation.bones) {
    const Vec2 value = SampleKeys(timeline.keys, time);
    Channel* channels = &bones_[static_cast<std::size_t>(timeline.bone) * kBoneChannels];
    switch (timeline.property) {
      case BoneProperty::Rotate:
        channels[0].Add(value.x, weight);
        break;
      case BoneProperty::Translate:
        channels[1].Add(value.x, weight);
        channels[2].Add(value.y, weight);
        break;
      case BoneProperty::Scale:
        channels[3].Add(value.x, weight);
        channels[4].Add(value.y, weight);
        break;
    }
  }
  for (const SlotAlphaTimeline& timeline : animation.alphas)
    alphas_[static_cast<std::size_t>(timeline.slot)].Add(SampleKeys(timeline.keys, time).x, weight);
  for (const SlotImageTimeline& timeline : animation.images) {
    const ImageKey* key = timeline.KeyAt(time);
    ImageChoice& choice = images_[static_cast<std::size_t>(timeline.slot)];
    // On equal weights the later Add wins. The choice points into the animation's keys, so the
    // animation must outlive EndTrack.
    if (key && weight >= choice.weight) choice = {weight, &key->image};
  }
}

void PoseMixer::EndTrack(Skeleton& skeleton) {
  // A channel the track keys moves the value part of the way to the track's value (setup-relative).
  const auto blend = [](float& value, const Channel& channel, auto toAbsolute) {
    if (channel.weight <= 0) return;
    // Dividing by the weight gives the entries' average. A lone entry at weight 0.25 with value 40
    // has sum 10; over a value of 20 and a setup of 0 that gives 20 + (40 - 20) * 0.25 = 25. The
    // cap keeps rounding in the summed weights from overshooting.
    value = Lerp(value, toAbsolute(channel.sum / channel.weight), std::min(channel.weight, 1.0f));
  };
  std::vector<Bone>& bones = skeleton.Bones();
  for (std::size_t i = 0; i < bones.size(); ++i) {
    Bone& bone = bones[i];
    const BoneData& setup = *bone.data;
    const Channel* channels = &bones_[i * kBoneChannels];
    blend(bone.rotation, channels[0], [&](float v) { return setup.rotation + v; });
    blend(bone.position.x, channels[1], [&](float v) { return setup.position.x + v; });
    blend(bone.position.y, channels[2], [&](float v) { return setup.position.y + v; });
    // Scale keys multiply the setup scale, so 1 is their neutral value, where rotation and
    // position keys add and have 0.
    blend(bone.scale.x, channels[3], [&](float v) { return setup.scale.x * v; });
    blend(bone.scale.y, channels[4], [&](float v) { return setup.scale.y * v; });
  }
  std::vector<Slot>& slots = skeleton.Slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (alphas_[i].weight > 0)
      slots[i].BlendAlpha(alphas_[i].sum / alphas_[i].weight, std::min(alphas_[i].weight, 1.0f));
    if (images_[i].weight >= kImageWeight) slots[i].animatedImage_ = images_[i].image;
  }
}

}  // namespace qe
