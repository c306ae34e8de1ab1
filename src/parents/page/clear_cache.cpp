/*
 * Hooks the button on its own object to the deletion and logs the returned count, which covers
 * files and folders together.
 */
#include "parents/page/clear_cache.h"

#include <string>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "parents/page/page_click.h"
#include "platform/downloaded_content.h"

void ClearCache::Start() { quillory::parents::CallOnOwnClick(*this, &ClearCache::OnButtonClicked); }

void ClearCache::OnButtonClicked() {
  const auto removed = quillory::platform::ClearDownloadedContent(qe::DataFolder());
  qe::Log("Downloaded content cleared: " + std::to_string(removed) + " files and folders");
}
