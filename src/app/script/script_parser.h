// Reads a test script: one command per line, `#` starts a comment, blank lines are skipped.
// Arguments are separated by spaces; one in double quotes may hold spaces; the last argument of a
// command takes the rest of the line, so it needs no quotes. docs/game/scripts.md lists the commands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/script/script_command.h"
#include "engine/core/result.h"

namespace quillory {

// The commands of `text`, or the first bad line's failure: "line 4: tapp Canvas: unknown command 'tapp'".
qe::Result<std::vector<ScriptCommand>> ParseScript(std::string_view text);

}  // namespace quillory
