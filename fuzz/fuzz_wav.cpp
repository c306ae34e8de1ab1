// WAV clips: the layout read from the head of a file of any size, and the whole decode; refused
// with a message or read, never a crash, and never samples beyond the bytes there are.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/audio/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  if (const auto layout = qe::ParseWavLayout(bytes, size); layout && layout->dataOffset + layout->dataSize > size)
    std::abort();
  (void)qe::DecodeWav(bytes);
  return 0;
}
