// Skeleton documents, read from their text with every image name resolving to a sprite: refused
// with a message or read, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto sprite = std::make_shared<const qe::Sprite>(qe::Sprite{"any", "", {1, 1}, {0.5f, 0.5f}});
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)qe::ReadSkeletonData(text, "fuzz", "fuzz.json", [](std::string_view) { return sprite; });
  return 0;
}
