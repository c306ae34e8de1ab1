/*
 * Decides whether an address may be fetched and in which form. Control characters are refused
 * first, then the scheme splits the path: file addresses are resolved and compared with the
 * allowed folder, and the rest is parsed by libcurl and judged by scheme, host and user name.
 * Refusals come back as a Failure with the reason.
 */
#include "engine/web/web_address.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <system_error>

#include "engine/core/ascii_case.h"

namespace qe {
namespace {

constexpr std::string_view kFileScheme = "file://";

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextDeleter {
  void operator()(char* text) const { curl_free(text); }
};

// One part of a parsed URL, empty when it is absent.
std::string Part(CURLU* url, CURLUPart part) {
  char* raw = nullptr;
  // An absent part is reported as an error too, so callers see empty text in both cases. The text
  // is libcurl's to allocate and must go back through curl_free.
  if (curl_url_get(url, part, &raw, 0) != CURLUE_OK) return {};
  std::unique_ptr<char, TextDeleter> text(raw);
  return text.get();
}

bool HasControlCharacters(std::string_view text) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed and UTF-8 text
  // would be refused. A NUL is caught here as well, which matters because CheckNetwork passes a C
  // string that would end at it.
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Whether `inner` is `outer` or lies below it; both must be canonical.
bool IsInside(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  // Compares whole path components, not characters: "/data/web/a" lies inside "/data/web", but
  // "/data/website" does not.
  auto [outerEnd, innerAt] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return outerEnd == outer.end();
}

Result<CheckedAddress> CheckFile(std::string_view path, const std::filesystem::path& fileRoot) {
  if (fileRoot.empty()) return Failure{"file addresses are not allowed here"};
  // Escapes are not decoded here, so a path holding one is refused rather than taken literally.
  if (path.empty() || path.find('%') != std::string_view::npos) return Failure{"not a plain file path"};
  std::error_code error;
  const auto root = std::filesystem::weakly_canonical(fileRoot, error);
  if (error) return Failure{"the file root can't be resolved"};
  std::filesystem::path file(path);
  if (file.is_relative()) file = root / file;
  // Resolved only after joining with the root, so ".." and links are followed before the
  // comparison. The weak form accepts a file that doesn't exist; such a path passes here and fails
  // when it is read.
  file = std::filesystem::weakly_canonical(file, error);
  if (error || !IsInside(file, root)) return Failure{"the file is outside the allowed folder"};
  return CheckedAddress{FileAddress{file}};
}

Result<CheckedAddress> CheckNetwork(std::string_view address) {
  std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  const std::string text(address);
  // With no flags set, libcurl guesses no scheme, so a bare host name is refused as well.
  if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
    return Failure{"not a valid address"};
  const std::string scheme = AsciiLower(Part(url.get(), CURLUPART_SCHEME));
  const std::string host = AsciiLower(Part(url.get(), CURLUPART_HOST));
  if (!Part(url.get(), CURLUPART_USER).empty()) return Failure{"addresses with a user name are not allowed"};
  if (scheme == "https" && !host.empty()) return CheckedAddress{NetworkAddress{text}};
  if (scheme == "http" && IsLoopbackHost(host)) return CheckedAddress{NetworkAddress{text}};
  return Failure{"only https addresses are allowed"};
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
  // Exact matches only, in lower case, which CheckNetwork sees to. The bracketed form is how
  // libcurl returns an IPv6 host.
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]" || host == "::1";
}

Result<CheckedAddress> CheckAddress(std::string_view address, const std::filesystem::path& fileRoot) {
  if (HasControlCharacters(address)) return Failure{"the address holds control characters"};
  if (address.size() >= kFileScheme.size() &&
      EqualIgnoringAsciiCase(address.substr(0, kFileScheme.size()), kFileScheme))
    return CheckFile(address.substr(kFileScheme.size()), fileRoot);
  return CheckNetwork(address);
}

}  // namespace qe
