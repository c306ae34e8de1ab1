/*
 * Builds a TextTable from a checked JSON document and answers lookups in it. ReadTextTable refuses
 * a table without its fallback row, and RowFor relies on that. The finished table is handed out as
 * a shared pointer to const, so its holders can't change it through that pointer.
 */
#include "engine/localization/text_table.h"

#include "engine/localization/table_file.h"

namespace qe {
namespace {

using nlohmann::json;

// A failure's text is only the end of a sentence; ReadTextTable puts the file and row key in
// front.
Result<TextTable::Record> ReadRow(const json& row) {
  if (row.is_string()) return TextTable::Record{{"", row.get<std::string>()}};
  if (!row.is_object()) return Failure{"is neither a text nor a record of texts"};
  TextTable::Record record;
  for (const auto& [field, text] : row.items()) {
    if (!text.is_string()) return Failure{"has a field \"" + field + "\" that is not a text"};
    record.emplace(field, text.get<std::string>());
  }
  return record;
}

// A missing field and one that is not a text both read as "", so for "key" either ends in the
// refusal below.
std::string TextField(const json& document, const char* field) {
  const auto it = document.find(field);
  return it != document.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

const TextTable::Record& TextTable::RowFor(std::string_view rowKey) const {
  const auto it = rows.find(rowKey);
  // The second find is dereferenced unchecked, so a table built by hand must contain its fallback
  // row too.
  return it != rows.end() ? it->second : rows.find(fallback)->second;
}

Result<TextTableRef> ReadTextTable(const std::filesystem::path& path, std::string stem) {
  const std::string file = path.string();
  auto document = ReadTableFile(path);
  if (!document) return Failure{document.Message()};
  auto table = std::make_shared<TextTable>();
  table->stem = std::move(stem);
  table->name = TextField(*document, "name");
  table->owner = TextField(*document, "owner");
  table->fallback = TextField(*document, "fallback");
  const std::string key = TextField(*document, "key");
  if (key == "code")
    table->key = TextTable::Key::Code;
  else if (key == "language-name")
    table->key = TextTable::Key::LanguageName;
  else
    return Failure{file + ": \"key\" is '" + key + "', not \"code\" or \"language-name\""};

  const auto rows = document->find("rows");
  if (rows == document->end() || !rows->is_object()) return Failure{file + ": \"rows\" is not a map of rows"};
  bool records = false;
  for (const auto& [rowKey, row] : rows->items()) {
    auto read = ReadRow(row);
    if (!read) return Failure{file + ": row '" + rowKey + "' " + read.Message()};
    // The first row sets the shape for all. nlohmann::json keeps members sorted by key, so "de"
    // comes before "en" whatever their order in the file, and a mismatch between them is reported
    // for "en".
    if (table->rows.empty()) records = row.is_object();
    if (row.is_object() != records) return Failure{file + ": row '" + rowKey + "' differs in shape from the first row"};
    table->rows.emplace(rowKey, std::move(*read));
  }
  if (!table->rows.contains(table->fallback))
    return Failure{file + ": the fallback row '" + table->fallback + "' is missing"};
  return TextTableRef(std::move(table));
}

}  // namespace qe
