// The language components, for scene documents.
#pragma once

#include "engine/document/document_type.h"
#include "parents/locale/change_language.h"
#include "parents/locale/check_lang.h"
#include "parents/locale/locale_sample.h"

using LocaleTypes = qe::TypeList<ChangeLanguage, CheckLang, LocaleSample>;
