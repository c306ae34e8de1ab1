// The answer of a dragged item about where it is.
#pragma once

#include <cstdint>

namespace QuilloryApp {

enum class CheckResult : std::int32_t {
  Rigth = 0,  // the item belongs where it is
  Wrong = 1,  // it is on a slot where it does not belong
  None = 2,   // neither
};

}  // namespace QuilloryApp
