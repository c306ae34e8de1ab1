// Whole-file reads, and durable replacement: a replaced file holds either its old or its new
// complete contents, whenever the power goes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace qe {

// The steps of a write, in order.
enum class WriteStep {
  TemporaryWritten,  // "<file>.tmp" holds the new contents (maybe only in the page cache)
  TemporarySynced,   // ... and is on the disk
  Renamed,           // the temporary has replaced the file (the folder entry maybe not yet on disk)
};

// Called after each step; returning false ends the write right there, leaving the files as a
// crash at that moment would (tests use this to play a power loss).
using WriteStepHook = std::function<bool(WriteStep)>;

// Replaces `file` by `contents`: writes "<file>.tmp" in the same folder (a stale one from an
// earlier crash is overwritten), fsyncs it, renames it over `file` and fsyncs the folder.
// The folder must exist. A failure's message names the step and the cause; the old file is then
// untouched and the temporary is removed.
Status WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                           const WriteStepHook& afterStep = {});

// Reads all of `file`, or the cause it couldn't be read. Only a regular file is read (a FIFO,
// a device or a folder in its place is refused without waiting on it), and only up to `maxBytes`.
Result<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes);

// "<file>.tmp", where the new contents are written before they replace `file`.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& file);

}  // namespace qe
