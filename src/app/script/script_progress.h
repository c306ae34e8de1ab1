// What a script command that lasts several frames says before each frame.
#pragma once

namespace quillory {

enum class Progress { Running, Done, Failed };

}  // namespace quillory
