// The addresses behind the parents' page's text links.
//
//   "privacy"    → the maker's web site + "/privacy-policy/"
//   "terms"      → the maker's web site + "/terms-of-use"
//   "contact_us" → "mailto:" + the feedback mailbox + "?subject=" + the subject
//
// The subject is the application id without its first 12 characters ("com.zarvino."), dots as
// spaces and the first letter upper case, then " build " + the build number + " Feedback":
// "Quillory build 57 Feedback". The whole subject is percent-encoded (every byte but letters,
// digits and "-._~"), so a build number or id with "&" or "#" can't break the address. An id of 12
// characters or fewer leaves the name empty. A mailbox that holds "?", "&" or "," (which would
// smuggle in more recipients or fields), or no "@", gives no address; so does an empty web site, and
// any other link id.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/app_settings.h"

namespace quillory::parents {

// The subject's name part: "com.zarvino.quillory" → "Quillory".
std::string ApplicationNameOf(std::string_view applicationId);

// Every byte but A–Z, a–z, 0–9 and "-._~" as %XX.
std::string PercentEncoded(std::string_view text);

// The address of a link id, or none.
std::optional<std::string> LinkAddress(std::string_view urlID, const platform::AppSettings& settings,
                                       std::string_view buildNumber);

}  // namespace quillory::parents
