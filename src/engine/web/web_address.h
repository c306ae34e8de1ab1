// Which addresses the web client may fetch, decided before any transfer starts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/result.h"

namespace qe {

// An address to fetch over the network (https, or http to the loopback interface).
struct NetworkAddress {
  std::string url;
};
// A "file://" address inside the file root, resolved to the file.
struct FileAddress {
  std::filesystem::path file;
};
using CheckedAddress = std::variant<NetworkAddress, FileAddress>;

// Accepts "https://HOST/...", "http://127.0.0.1/...", "http://localhost/...", "http://[::1]/..."
// and "file://PATH" where PATH (absolute, or relative to `fileRoot`) stays inside `fileRoot` once
// every "..", "." and symbolic link is resolved. An empty root allows no file. Anything else (other
// schemes, plain http to another host, user names in the address, control characters, "%" escapes
// in a file path) is refused with the reason.
Result<CheckedAddress> CheckAddress(std::string_view address, const std::filesystem::path& fileRoot);

// True for the hosts plain http may reach.
bool IsLoopbackHost(std::string_view host);

}  // namespace qe
