// The built-in text tables (assets/localization/<stem>.json), read in the current language of the
// engine's Localization: a code-keyed table gives the row of the current code, a name-keyed one the
// row of the current name in lower case; a table without that row gives its fallback row. A table is
// read the first time it is asked for; a missing or refused file is logged once and reads as "".
// `engine.System<qe::TextTables>()`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/asset_library.h"
#include "engine/localization/text_table.h"
#include "engine/scene/system.h"

namespace qe {

class TextTables final : public EngineSystem {
 public:
  explicit TextTables(Engine& engine) : engine_(engine) {}

  // Looks for tables directly in `folder`, after the folders added before.
  void AddFolder(std::filesystem::path folder) { tables_.AddFolder(std::move(folder)); }

  // The text of a table of plain texts: Text("quit-game-title").
  std::string Text(std::string_view stem) const;
  // One text of a table of records: Text("notification-texts", "later-message").
  std::string Text(std::string_view stem, std::string_view textKey) const;

  // The table itself (null when missing or refused).
  TextTableRef Table(std::string_view stem) const { return tables_.Get(stem); }

 private:
  class Library final : public AssetLibrary<TextTable> {
   public:
    Library() : AssetLibrary("Text table", "localization") {}

   private:
    std::optional<std::filesystem::path> FileOf(std::string_view stem) const override;
    Result<TextTableRef> Load(const std::string& stem, const std::filesystem::path& file) override;
    std::string NameOf(const TextTable& table) const override { return table.stem; }
  };

  // The current language's key in that table.
  std::string RowKey(const TextTable& table) const;

  Engine& engine_;
  mutable Library tables_;  // reading a table on first use is not a change a caller sees
};

}  // namespace qe
