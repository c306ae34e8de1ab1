#include "engine/document/json_file.h"

#include <fstream>
#include <iterator>

#include "engine/document/read_context.h"

namespace qe {

Json ReadJsonFile(const std::filesystem::path& path, const std::string& file) {
  std::ifstream in(path, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  if (!in.is_open() || in.bad()) throw DocumentError(file + ": can't be read");
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The parser's message reads "[json.exception.parse_error.101] parse error at line L, column C: ...".
    const std::string message = error.what();
    constexpr std::string_view kAt = "parse error at ";
    const auto at = message.find(kAt);
    throw DocumentError(file + ": malformed JSON " +
                        (at == std::string::npos ? message : "at " + message.substr(at + kAt.size())));
  }
}

}  // namespace qe
