/*
 * Turns the shipped list file into Language entries, keeping the order of its rows. One bad row
 * refuses the whole list, so a caller gets either all the languages or a message.
 */
#include "engine/localization/language_list.h"

#include <string>

#include "engine/localization/table_file.h"

namespace qe {
namespace {

bool IsNonEmptyText(const nlohmann::json& row, const char* field) {
  const auto it = row.find(field);
  return it != row.end() && it->is_string() && !it->get<std::string>().empty();
}

}  // namespace

Result<std::vector<Language>> ReadLanguageList(const std::filesystem::path& path) {
  auto document = ReadTableFile(path);
  if (!document) return Failure{document.Message()};
  const auto rows = document->find("rows");
  if (rows == document->end() || !rows->is_array()) return Failure{path.string() + ": \"rows\" is not a list"};
  std::vector<Language> languages;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const nlohmann::json& row = (*rows)[i];
    // The object check and both field checks must pass before the copy below, because operator[]
    // on a const json has undefined behaviour for a missing key.
    if (!row.is_object() || !IsNonEmptyText(row, "code") || !IsNonEmptyText(row, "name"))
      return Failure{path.string() + ": row " + std::to_string(i) + " needs a \"code\" and a \"name\""};
    languages.push_back({row["code"].get<std::string>(), row["name"].get<std::string>()});
  }
  return languages;
}

}  // namespace qe
