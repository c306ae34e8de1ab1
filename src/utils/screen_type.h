// The three shapes of screen that layouts tell apart, by aspect ratio (see ScreenUtils::GetScreenType).
#pragma once

#include <cstdint>

#include "engine/document/document_type.h"

namespace StageUtils {

enum class ScreenType : std::int32_t {
  Tablet = 0,
  Phone = 1,
  LongPhone = 2,
};

inline qe::EnumDescription<ScreenType> DescribeEnum(ScreenType) {
  return {"ScreenType",
          {{"Tablet", ScreenType::Tablet}, {"Phone", ScreenType::Phone}, {"LongPhone", ScreenType::LongPhone}}};
}

}  // namespace StageUtils
