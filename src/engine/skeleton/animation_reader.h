// Reading the "animations" member of a skeleton document (bones and slots are read already).
#pragma once

#include "engine/skeleton/reader_context.h"
#include "engine/skeleton/skeleton_data.h"

namespace qe {

void ReadAnimations(const SkeletonJson& animations, SkeletonData& skeleton, ReaderContext& context);

}  // namespace qe
