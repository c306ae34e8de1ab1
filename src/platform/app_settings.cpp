/*
 * Picks the feedback mailbox by store flavour, returning a reference into `settings` that must not
 * outlive it.
 */
#include "platform/app_settings.h"

namespace quillory::platform {

const std::string& FeedbackMailboxOf(const AppSettings& settings) {
  return settings.storeFlavour == StoreFlavour::Amazon ? settings.feedbackMailbox : settings.supportMailbox;
}

}  // namespace quillory::platform
