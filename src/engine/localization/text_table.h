// One built-in text table: a map from a language code (or a lower-case language name) to a text, or
// to a record of texts, with a fallback row for keys it lacks.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace qe {

struct TextTable {
  enum class Key {
    Code,          // "pt-BR"
    LanguageName,  // "portuguese-brazil"
  };
  using Record = std::map<std::string, std::string, std::less<>>;

  std::string stem;  // file name without ".json": how the game asks for it
  std::string name;  // the table's own name in the game ("quitGameLocalization")
  std::string owner;
  Key key = Key::Code;
  std::string fallback;
  std::map<std::string, Record, std::less<>> rows;  // a plain text row is the record {"": text}

  // The row of `rowKey`, else the fallback row (which a table always has).
  const Record& RowFor(std::string_view rowKey) const;
};

using TextTableRef = std::shared_ptr<const TextTable>;

// Reads and checks the table file: format 1, "key" "code" or "language-name", a "fallback" that
// names a row, and rows that are all texts or all records of texts.
Result<TextTableRef> ReadTextTable(const std::filesystem::path& path, std::string stem);

}  // namespace qe
