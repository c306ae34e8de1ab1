// Reading skeleton assets from our JSON format (docs/skeleton-format.md). A document with anything
// wrong in it is refused as a whole, with one message that names the file, where in it the problem
// is and what it is: "rocket.json: animation 'idle', bone 'body', rotate[2]: time 0.4 is not after
// the previous key's 0.5".
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_data.h"

namespace qe {

// Image name → sprite, null when there is none (SpriteLibrary::Resolver() is one).
using ImageResolver = std::function<SpriteRef(std::string_view)>;

// The skeleton in `json`, named `name`, or the message that refuses it; `file` names the document in
// the message.
Result<SkeletonDataRef> ReadSkeletonData(std::string_view json, std::string name, std::string_view file,
                                         const ImageResolver& images);

// The same from a file; `file` in messages is the path.
Result<SkeletonDataRef> LoadSkeletonFile(const std::filesystem::path& path, std::string name,
                                         const ImageResolver& images);

}  // namespace qe
