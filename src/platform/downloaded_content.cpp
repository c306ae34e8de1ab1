/*
 * Empties the data folder of the listed names only, one after another, so that whatever else lies
 * there survives.
 */
#include "platform/downloaded_content.h"

#include <string>

#include "engine/core/log.h"

namespace quillory::platform {

std::uintmax_t ClearDownloadedContent(const std::filesystem::path& dataFolder) {
  std::uintmax_t removed = 0;
  for (std::string_view name : kDownloadedContent) {
    // A fresh code for each name keeps one failure from stopping the others. A name that doesn't
    // exist is no error and adds 0.
    std::error_code error;
    const std::uintmax_t count = std::filesystem::remove_all(dataFolder / name, error);
    if (error)
      qe::Log("Downloaded content: " + (dataFolder / name).string() + " couldn't be deleted: " + error.message());
    else
      removed += count;
  }
  return removed;
}

}  // namespace quillory::platform
