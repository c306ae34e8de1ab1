// The one way the game opens an outside address (a web page, a mail, a store page).
//
// Only http and https addresses with a host and mailto addresses with a mailbox are handed on, and
// only without spaces or control characters: the device's opener gets the address as one argument
// and never through a shell. Anything else is one log line and opens nothing.
#pragma once

#include <string_view>

namespace qe {
class Engine;
}

namespace quillory::platform {

// Whether the address may be opened.
bool IsOpenableAddress(std::string_view address);

// Hands the address to the engine's device services when it may be opened; whether it was handed on.
bool OpenUrlChecked(qe::Engine& engine, std::string_view address);

}  // namespace quillory::platform
