// Storage of the tween records (internal to the tween module): fixed-size chunks, so a record never
// moves while callbacks create more tweens, and the records of tweens made together sit together.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween_data.h"

namespace qe {

class TweenPool {
 public:
  TweenData& operator[](std::uint32_t slot) { return chunks_[slot >> kChunkBits][slot & kChunkMask]; }
  const TweenData& operator[](std::uint32_t slot) const { return chunks_[slot >> kChunkBits][slot & kChunkMask]; }

  // A fresh, alive record; its generation differs from every earlier user of the slot.
  std::uint32_t Allocate() {
    if (free_.empty()) {
      if (size_ == chunks_.size() << kChunkBits) chunks_.push_back(std::make_unique<TweenData[]>(kChunkSize));
      free_.push_back(size_++);
    }
    const std::uint32_t slot = free_.back();
    free_.pop_back();
    TweenData& data = (*this)[slot];
    const std::uint32_t generation = data.generation;
    data = TweenData{};
    data.generation = generation;
    data.state = TweenState::Playing;
    return slot;
  }
  void Free(std::uint32_t slot) {
    TweenData& data = (*this)[slot];
    const std::uint32_t generation = data.generation + 1;
    data = TweenData{};
    data.generation = generation;
    free_.push_back(slot);
  }

 private:
  static constexpr std::uint32_t kChunkBits = 8, kChunkSize = 1u << kChunkBits, kChunkMask = kChunkSize - 1;
  std::vector<std::unique_ptr<TweenData[]>> chunks_;
  std::vector<std::uint32_t> free_;
  std::uint32_t size_ = 0;
};

}  // namespace qe
