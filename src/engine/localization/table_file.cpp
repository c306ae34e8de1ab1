/*
 * Opens, parses and checks one table file, in that order, and returns a message at the first step
 * that fails. Callers can therefore look up members at once, knowing that the document is an
 * object.
 */
#include "engine/localization/table_file.h"

#include <fstream>
#include <iterator>
#include <string>

namespace qe {

Result<nlohmann::json> ReadTableFile(const std::filesystem::path& path) {
  const std::string file = path.string();
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failure{file + ": can't be read"};
  const std::string text(std::istreambuf_iterator<char>(in), {});
  // The last argument turns exceptions off: bad text gives a discarded value, which the next line
  // tests.
  nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return Failure{file + ": malformed JSON (not one object)"};
  const auto format = document.find("format");
  // Only an integer passes, so 1.0 is refused here just like a missing member.
  if (format == document.end() || !format->is_number_integer())
    return Failure{file + ": has no \"format\" (this reader knows format " + std::to_string(kTableFormat) + ")"};
  if (*format != kTableFormat)
    return Failure{file + ": format " + format->dump() + " isn't known (this reader knows format " +
                   std::to_string(kTableFormat) + ")"};
  return document;
}

}  // namespace qe
