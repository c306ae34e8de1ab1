// Where the next balloon or item of the reward rises: a world x drawn uniformly from
// [2 − W/2, W/2 − 2] (W/2 the right screen edge) until it is at least 2 units from the last one.
#pragma once

namespace QuilloryApp::BalloonLaunch {

inline constexpr float kEdgeMargin = 2;
inline constexpr float kMinimumGap = 2;
// Draws before giving up on a view too narrow for the gap.
inline constexpr int kMaximumDraws = 64;

// On a view too narrow to keep the gap (narrower than 8 units can be), the draw does not go on
// forever: after kMaximumDraws it takes the end of the range farthest from `lastX`.
float DrawX(float lastX, float halfWidth);

}  // namespace QuilloryApp::BalloonLaunch
