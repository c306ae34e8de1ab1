// The three shapes of screen that layouts tell apart, by aspect ratio (see ScreenUtils::GetScreenType).
#pragma once

#include <cstdint>

namespace StageUtils {

enum class ScreenType : std::int32_t {
  Tablet = 0,
  Phone = 1,
  LongPhone = 2,
};

}  // namespace StageUtils
