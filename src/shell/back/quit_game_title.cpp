/*
 * Supplies the quit question from its built-in table, both as a plain string and on the text
 * component of the title's own object.
 */
#include "shell/back/quit_game_title.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "shell/back/localized_title.h"

namespace Zarvino::stage_utils::QuitGameTitle {

std::string QuitGameTitle::GetDefaultLanguageQuitTitle() { return LocalizedTitle(kTable); }

void QuitGameTitle::Start() {
  if (auto* text = GetGameObject().GetComponent<qe::Text>()) ShowLocalizedTitle(*text, kTable, fontGeneral, fontThai);
}

}  // namespace Zarvino::stage_utils::QuitGameTitle
