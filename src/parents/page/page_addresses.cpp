/*
 * Builds the address behind a link id from the app's settings and the build number. LinkAddress
 * picks the branch by id and leaves the work to SitePage or FeedbackMail; the mail branch cuts a
 * name out of the application id and encodes the finished subject. Nothing here opens an address
 * or keeps state, and an empty optional tells the caller that there is none.
 */
#include "parents/page/page_addresses.h"

#include <algorithm>
#include <cctype>

namespace quillory::parents {
namespace {

constexpr std::size_t kIdPrefixLength = 12;

// Takes an unsigned char because std::isalnum is undefined for the negative values a plain char
// can hold.
bool IsUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

// The page `path` of the site `base`, one "/" between them; none without a site.
std::optional<std::string> SitePage(std::string_view base, std::string_view path) {
  while (base.ends_with('/')) base.remove_suffix(1);
  // Tested after the slashes are cut, so a base of "/" counts as no site too.
  if (base.empty()) return std::nullopt;
  return std::string(base) + std::string(path);
}

std::optional<std::string> FeedbackMail(std::string_view mailbox, std::string_view applicationId,
                                        std::string_view buildNumber) {
  // The mailbox goes into the address unencoded, so characters that would start or extend its
  // fields are refused here.
  if (mailbox.find_first_of("?&,") != std::string_view::npos || mailbox.find('@') == std::string_view::npos)
    return std::nullopt;
  const std::string subject = ApplicationNameOf(applicationId) + " build " + std::string(buildNumber) + " Feedback";
  return "mailto:" + std::string(mailbox) + "?subject=" + PercentEncoded(subject);
}

}  // namespace

std::string ApplicationNameOf(std::string_view applicationId) {
  // Keeps substr in range and leaves at least one character for name[0] below.
  if (applicationId.size() <= kIdPrefixLength) return {};
  std::string name(applicationId.substr(kIdPrefixLength));
  std::ranges::replace(name, '.', ' ');
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::string PercentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte)) {
      encoded += c;
    } else {
      encoded += '%';
      // High four bits first: "&" is 0x26 and becomes "%26", a space becomes "%20".
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xF];
    }
  }
  return encoded;
}

std::optional<std::string> LinkAddress(std::string_view urlID, const platform::AppSettings& settings,
                                       std::string_view buildNumber) {
  if (urlID == "privacy") return SitePage(settings.makerWebsite, "/privacy-policy/");
  if (urlID == "terms") return SitePage(settings.makerWebsite, "/terms-of-use");
  if (urlID == "contact_us")
    return FeedbackMail(platform::FeedbackMailboxOf(settings), settings.applicationId, buildNumber);
  return std::nullopt;
}

}  // namespace quillory::parents
