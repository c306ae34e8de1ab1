// The back key and the quit confirmation, for scene documents.
#pragma once

#include "engine/document/document_type.h"
#include "shell/back/escape_button_click_handler.h"
#include "shell/back/localized_title.h"
#include "shell/back/quit_game_popup.h"
#include "shell/back/quit_game_title.h"

namespace Zarvino::stage_utils {

using BackKeyTypes = qe::TypeList<BackButton::EscapeButtonClickHandler, QuitGameScreen::QuitGamePopup,
                                  LocalizedTitleText, QuitGameTitle::QuitGameTitle>;

}  // namespace Zarvino::stage_utils
