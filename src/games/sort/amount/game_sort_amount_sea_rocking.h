// How a Sea boat rocks about z, chosen by its slot's tag (the amount it takes): from `startDegrees`
// to the opposite angle and back, each half in `halfPeriod` seconds, eased in and out, without end.
// The boats rock out of step, so the three never sway together.
#pragma once

#include <string_view>

namespace QuilloryApp::GameSortAmount {

struct SeaRocking {
  float startDegrees;
  float halfPeriod;  // seconds
};

SeaRocking SeaRockingFor(std::string_view slotTag);

}  // namespace QuilloryApp::GameSortAmount
