// What a name or an address from the catalogue's service must look like before the shelf turns it
// into a file, a preference key, an address or a launch. The service is outside the game, so
// everything it sends is checked here first.
#pragma once

#include <string>
#include <string_view>

namespace StageUtils::Shelf {

// An application id of the package-name grammar: two or more dot-separated segments, each a letter
// followed by letters, digits or "_" ("org.kde.gcompris"); at most 200 characters.
bool IsPackageName(std::string_view id);

// One plain file name: letters, digits, ".", "_" and "-", not starting with ".", at most 128
// characters, ending in ".png", ".jpg" or ".jpeg" (any case).
bool IsPlainImageName(std::string_view name);
// The same, ending in ".json".
bool IsPlainDocumentName(std::string_view name);

// An address the catalogue may point at: https, "file://" (the catalogue shipped with the game, read
// inside the assets folder) or http to the loopback interface (the web client allows that only for
// the tests' server).
bool IsCatalogueAddress(std::string_view address);

// The part of an address after its last "/".
std::string LastSegment(std::string_view address);

}  // namespace StageUtils::Shelf
