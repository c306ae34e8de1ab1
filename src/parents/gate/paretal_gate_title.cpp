/*
 * When it starts, it puts the instruction from the `kTable` table into the text on its own object;
 * an object without a text is left alone.
 */
#include "parents/gate/paretal_gate_title.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "shell/back/localized_title.h"

namespace ParentalGateMathUtils {

std::string ParetalGateTitle::GetDefaultLanguageQuitTitle() { return Zarvino::stage_utils::LocalizedTitle(kTable); }

void ParetalGateTitle::Start() {
  if (auto* text = GetGameObject().GetComponent<qe::Text>())
    Zarvino::stage_utils::ShowLocalizedTitle(*text, kTable, fontGeneral, fontThai);
}

}  // namespace ParentalGateMathUtils
