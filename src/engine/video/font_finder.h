// Font files by family and style, and for a character the chosen font lacks, through fontconfig.
// Answers are kept: each question goes to fontconfig once. Fontconfig's configuration and font list
// are loaded at the first question (a few milliseconds a window's first frame need not wait for).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

typedef struct _FcConfig FcConfig;  // NOLINT(bugprone-reserved-identifier): fontconfig's own name

namespace qe {

// One face of a font file (collections such as Noto CJK hold several).
struct FontFace {
  std::string file;
  int index = 0;
  bool operator<(const FontFace& o) const { return std::tie(file, index) < std::tie(o.file, o.index); }
  bool operator==(const FontFace&) const = default;
};

class FontFinder {
 public:
  static constexpr const char* kDefaultFamily = "Noto Sans";

  FontFinder();
  ~FontFinder();
  FontFinder(const FontFinder&) = delete;
  FontFinder& operator=(const FontFinder&) = delete;

  // The closest face to the family (empty: the default family) and style; null without any font.
  std::optional<FontFace> Find(std::string_view family, bool bold, bool italic);
  // A face that has a glyph for the character, preferring the family and style; null when no
  // installed font has one.
  std::optional<FontFace> FindCovering(char32_t character, std::string_view family, bool bold, bool italic);

 private:
  std::optional<FontFace> Match(std::string_view family, bool bold, bool italic, const char32_t* character);
  FcConfig* Config();

  FcConfig* config_ = nullptr;
  bool loaded_ = false;
  std::map<std::tuple<std::string, bool, bool>, std::optional<FontFace>> faces_;
  std::map<std::tuple<char32_t, std::string, bool, bool>, std::optional<FontFace>> covering_;
};

}  // namespace qe
