// The preferences file's text: read, or refused with a message, never a crash; what is read writes
// back to a text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/storage/preference_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = qe::ParsePreferences(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read) return 0;
  const auto again = qe::ParsePreferences(qe::SerializePreferences(*read));
  if (!again || again->size() != read->size()) std::abort();
  return 0;
}
