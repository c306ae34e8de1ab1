/*
 * Looks the code up once, so a later language change leaves the text as it was.
 */
#include "parents/locale/check_lang.h"

#include "engine/localization/localization.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"

void CheckLang::Start() {
  if (auto* text = GetGameObject().GetComponent<qe::Text>())
    text->text = GetEngine().System<qe::Localization>().CurrentLanguageCode();
}
