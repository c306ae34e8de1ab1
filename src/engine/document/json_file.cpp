/*
 * Loads a document's text from disk or memory and parses it, throwing DocumentErrors that begin
 * with the document's message name.
 */
#include "engine/document/json_file.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "engine/document/read_context.h"
#include "engine/json/json_text.h"

namespace qe {

Json ReadJsonFile(const std::filesystem::path& path, const std::string& file) {
  std::ifstream in(path, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  // Tested before parsing, because a file that didn't open gives empty text, which would otherwise
  // reach the parser as the document's content.
  if (!in.is_open() || in.bad()) throw DocumentError(file + ": can't be read");
  auto document = ParseJsonText(text);
  if (!document) throw DocumentError(file + ": " + document.Message());
  return std::move(*document);
}

Json ReadDocumentJson(const FoundDocument& document) {
  if (!document.text) return ReadJsonFile(document.path, document.file);
  auto json = ParseJsonText(*document.text);
  if (!json) throw DocumentError(document.file + ": " + json.Message());
  return std::move(*json);
}

}  // namespace qe
