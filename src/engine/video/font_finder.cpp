/*
 * Answers font questions from two maps, one by family and style and one that also has the
 * character, and asks fontconfig through `Match` only on a miss. `Match` builds a pattern, takes
 * the closest font and, for a character, checks that the font really has it. Failures are stored
 * too, so a character without a font is not searched for again.
 */
#include "engine/video/font_finder.h"

#include <fontconfig/fontconfig.h>

namespace qe {
namespace {

std::string FamilyOrDefault(std::string_view family) {
  return family.empty() ? FontFinder::kDefaultFamily : std::string(family);
}

}  // namespace

FontFinder::FontFinder() = default;

FontFinder::~FontFinder() {
  if (config_) FcConfigDestroy(config_);
}

std::optional<FontFace> FontFinder::Find(std::string_view family, bool bold, bool italic) {
  // The default family is filled in before the lookup, so an empty name and the default's own name
  // share one entry.
  const auto key = std::make_tuple(FamilyOrDefault(family), bold, italic);
  auto it = faces_.find(key);
  if (it == faces_.end()) it = faces_.emplace(key, Match(std::get<0>(key), bold, italic, nullptr)).first;
  return it->second;
}

std::optional<FontFace> FontFinder::FindCovering(char32_t character, std::string_view family, bool bold, bool italic) {
  const auto key = std::make_tuple(character, FamilyOrDefault(family), bold, italic);
  auto it = covering_.find(key);
  if (it == covering_.end()) it = covering_.emplace(key, Match(std::get<1>(key), bold, italic, &character)).first;
  return it->second;
}

FcConfig* FontFinder::Config() {
  if (!loaded_) config_ = FcInitLoadConfigAndFonts();
  // Set even when loading failed, so a failure isn't retried and each later `Match` returns
  // nothing.
  loaded_ = true;
  return config_;
}

std::optional<FontFace> FontFinder::Match(std::string_view family, bool bold, bool italic, const char32_t* character) {
  FcConfig* config = Config();
  if (!config) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  const std::string familyName(family);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  if (character) {
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, *character);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    // The pattern keeps its own reference to the set, so ours can go.
    FcCharSetDestroy(wanted);
  }
  // Fontconfig needs both substitutions, the configuration's rules first, before it can match.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<FontFace> face;
  FcChar8* file = nullptr;
  int index = 0;
  FcCharSet* has = nullptr;
  // Fontconfig returns its closest font even when that lacks the character, so coverage has to be
  // checked on the result.
  const bool covers = !character || (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
                                     FcCharSetHasChar(has, *character));
  if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // `file` points into `match`, so the path is copied before the pattern is destroyed.
    face = FontFace{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(match);
  return face;
}

}  // namespace qe
