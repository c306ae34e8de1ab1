// The two choices a paging scroll view is set up with: the direction of its line of cards, and the
// ease of the glide that brings a card to the centre.
#pragma once

#include <cstdint>

#include "engine/document/document_type.h"

namespace StageUtils::CustomScrollView {

enum class Orientation : std::int32_t { Vertical = 0, Horizontal = 1 };

inline qe::EnumDescription<Orientation> DescribeEnum(Orientation) {
  return {"Orientation", {{"Vertical", Orientation::Vertical}, {"Horizontal", Orientation::Horizontal}}};
}

// BackOut overshoots the target a little and settles; SineOut slows down into it.
enum class ScrollEase : std::int32_t { BackOut = 0, SineOut = 1 };

inline qe::EnumDescription<ScrollEase> DescribeEnum(ScrollEase) {
  return {"ScrollEase", {{"BackOut", ScrollEase::BackOut}, {"SineOut", ScrollEase::SineOut}}};
}

}  // namespace StageUtils::CustomScrollView
