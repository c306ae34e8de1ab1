// How a sea slot's holder bobs, chosen by the slot's tag (its colour): half a period up (or down) by
// the offset and half a period back, eased in and out, without end.
#pragma once

#include <string_view>

namespace QuilloryApp::GameSortColors {

struct SeaBobbing {
  float halfPeriod;  // seconds
  float offsetY;     // world units
};

SeaBobbing SeaBobbingFor(std::string_view slotTag);

}  // namespace QuilloryApp::GameSortColors
