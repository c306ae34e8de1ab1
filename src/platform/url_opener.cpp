/*
 * Addresses pass a check of scheme, target and characters before they reach the device services.
 * `OpenUrlChecked` logs a refused address and returns false; otherwise it returns what the
 * device's opener reported.
 */
#include "platform/url_opener.h"

#include <algorithm>
#include <string>

#include "engine/core/ascii_case.h"
#include "engine/core/log.h"
#include "platform/device_services.h"

namespace quillory::platform {
namespace {

bool HasPrefixIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && qe::EqualIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

bool IsSpaceOrControl(char c) {
  // Where `char` is signed, bytes from 0x80 up would be negative and count as control characters;
  // the cast lets UTF-8 text through.
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7f;
}

// What follows the scheme: a host for the web, a mailbox for mail.
bool HasTarget(std::string_view address) {
  for (std::string_view web : {"http://", "https://"})
    if (HasPrefixIgnoringCase(address, web)) {
      const std::string_view rest = address.substr(web.size());
      return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
    }
  // 7 is the length of "mailto:"; the mailbox needs an '@'.
  if (HasPrefixIgnoringCase(address, "mailto:")) return address.substr(7).find('@') != std::string_view::npos;
  return false;
}

}  // namespace

bool IsOpenableAddress(std::string_view address) {
  return HasTarget(address) && std::ranges::none_of(address, IsSpaceOrControl);
}

bool OpenUrlChecked(qe::Engine& engine, std::string_view address) {
  if (!IsOpenableAddress(address)) {
    qe::Log("URL opener: refused '" + std::string(address) + "' (only http, https and mailto addresses open)");
    return false;
  }
  return DeviceServicesOf(engine).OpenAddress(std::string(address));
}

}  // namespace quillory::platform
