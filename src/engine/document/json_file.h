// Reading a document file as JSON.
#pragma once

#include <filesystem>
#include <string>

#include "engine/document/document_folders.h"
#include "engine/document/document_json.h"

namespace qe {

// Throws DocumentError "FILE: can't be read" or "FILE: malformed JSON at line L, column C: ...",
// where FILE is `file`, the name messages give the document.
Json ReadJsonFile(const std::filesystem::path& path, const std::string& file);
// The same for a found document: its file, or its text held in memory.
Json ReadDocumentJson(const FoundDocument& document);

}  // namespace qe
