/*
 * Extracts the build number from the config's JSON text, turning anything unusable into an empty
 * text rather than an error.
 */
#include "platform/runtime_config.h"

#include <nlohmann/json.hpp>

namespace quillory::platform {

std::string BuildNumberOf(std::string_view config) {
  // With exceptions off, bad JSON gives a discarded value, which the object test below also
  // catches.
  const auto document = nlohmann::json::parse(config, nullptr, false);
  if (!document.is_object()) return {};
  const auto code = document.find("appVersionCode");
  if (code == document.end()) return {};
  if (code->is_string()) return code->get<std::string>();
  // Only integers count: 10203 gives "10203", while 1.5 falls through to the empty text.
  if (code->is_number_integer()) return std::to_string(code->get<long long>());
  return {};
}

}  // namespace quillory::platform
