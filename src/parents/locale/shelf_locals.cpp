/*
 * Looks up each label in a text table of its own; nothing is kept here, so every call asks the
 * engine's tables again.
 */
#include "parents/locale/shelf_locals.h"

#include "engine/localization/text_tables.h"
#include "engine/scene/engine.h"

namespace {

std::string Label(const char* table) { return qe::Engine::Current().System<qe::TextTables>().Text(table); }

}  // namespace

std::string ShelfLocals::GetDefaultLanguageOpen() { return Label("shelf-open"); }

std::string ShelfLocals::GetDefaultLanguageGetNow() { return Label("shelf-get-now"); }

std::string ShelfLocals::GetDefaultLanguageFeatured() { return Label("shelf-featured"); }
