// A game scene opened directly (`--scene GameSortColorsDesert`) plays in the biome and level whose
// scene it is, as if the menu had chosen them: the background and music follow the session.
#pragma once

#include <string_view>

namespace quillory {

// Sets the session's pack and level to those of `scene` when it is a sorting game's scene of one
// biome; other scenes (menus, the games shared by every biome) leave the session as it is.
void ChooseSessionFor(std::string_view scene);

}  // namespace quillory
