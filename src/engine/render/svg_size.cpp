/*
 * Scans just enough markup to find a picture's size, without a full XML parser. SkipToRootElement
 * reaches the root tag, RootSvgAttributes collects its attributes, and SvgSize derives the size
 * from width, height and viewBox. The helpers narrow a view of the caller's text as they consume
 * it, while attribute names and values are copied out.
 */
#include "engine/render/svg_size.h"

#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <string>

namespace qe {
namespace {

// The cast is needed because std::isspace is undefined for negative values other than EOF, which a
// plain char may hold.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view SkipSpaces(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  return s;
}

std::string_view Trim(std::string_view s) {
  s = SkipSpaces(s);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Skips the prolog, comments and the document type; returns the text from the first element on.
std::string_view SkipToRootElement(std::string_view s) {
  // A UTF-8 byte order mark isn't white space, so SkipSpaces would stop at it.
  if (s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
  for (;;) {
    s = SkipSpaces(s);
    std::string_view end;
    if (s.starts_with("<?"))
      end = "?>";
    else if (s.starts_with("<!--"))
      end = "-->";
    else if (s.starts_with("<!")) {
      const auto close = s.find('>');
      const auto subset = s.find('[');
      // A '[' before the first '>' means the document type has an internal subset, whose
      // declarations contain '>' themselves, so the end is "]>". Without a '[', subset is npos and
      // the comparison fails.
      end = subset < close ? "]>" : ">";
    } else
      return s;
    const auto at = s.find(end);
    // An unterminated construct gives empty text, which callers treat as having no root element.
    if (at == std::string_view::npos) return {};
    s.remove_prefix(at + end.size());
  }
}

// The attributes of the root element when it is an <svg> element (with or without a prefix).
std::optional<std::map<std::string, std::string, std::less<>>> RootSvgAttributes(std::string_view s) {
  s = SkipToRootElement(s);
  if (!s.starts_with('<')) return std::nullopt;
  s.remove_prefix(1);
  std::size_t nameEnd = 0;
  while (nameEnd < s.size() && !IsSpace(s[nameEnd]) && s[nameEnd] != '>' && s[nameEnd] != '/') ++nameEnd;
  const std::string_view name = s.substr(0, nameEnd);
  if (name != "svg" && !name.ends_with(":svg")) return std::nullopt;
  s.remove_prefix(nameEnd);

  std::map<std::string, std::string, std::less<>> attributes;
  for (;;) {
    s = SkipSpaces(s);
    if (s.empty()) return std::nullopt;
    // Either character ends the start tag; a '/' inside a quoted value never reaches this test, as
    // values are consumed whole below.
    if (s.front() == '>' || s.front() == '/') return attributes;
    std::size_t keyEnd = 0;
    while (keyEnd < s.size() && !IsSpace(s[keyEnd]) && s[keyEnd] != '=' && s[keyEnd] != '>') ++keyEnd;
    const std::string key(s.substr(0, keyEnd));
    s = SkipSpaces(s.substr(keyEnd));
    if (!s.starts_with('=')) continue;  // an attribute without a value
    s = SkipSpaces(s.substr(1));
    if (s.empty() || (s.front() != '"' && s.front() != '\'')) return std::nullopt;
    const char quote = s.front();
    const auto close = s.find(quote, 1);
    if (close == std::string_view::npos) return std::nullopt;
    // The first of two attributes with the same name is kept, as emplace doesn't overwrite.
    attributes.emplace(key, std::string(s.substr(1, close - 1)));
    s.remove_prefix(close + 1);
  }
}

// A number at the start of `s`; the rest of `s` is what follows it.
std::optional<float> TakeNumber(std::string_view& s) {
  s = SkipSpaces(s);
  float value = 0;
  const char* begin = s.data();
  // std::from_chars accepts a minus sign but no plus sign, so a leading '+' is stepped over.
  if (!s.empty() && s.front() == '+') ++begin;
  const auto [end, error] = std::from_chars(begin, s.data() + s.size(), value);
  if (error != std::errc{}) return std::nullopt;
  // Counted from s.data() rather than begin, so that a skipped '+' is removed too.
  s.remove_prefix(static_cast<std::size_t>(end - s.data()));
  return value;
}

// An absolute length in user units, or null (missing, relative or malformed).
std::optional<float> AbsoluteLength(std::string_view text) {
  const auto number = TakeNumber(text);
  if (!number || *number <= 0) return std::nullopt;
  // TakeNumber has advanced text past the number, leaving only the unit: "10mm" leaves "mm" and
  // gives about 37.8, while "50%" leaves "%", which matches no entry and gives null.
  const std::string_view unit = Trim(text);
  struct Unit {
    std::string_view name;
    float userUnits;
  };
  static constexpr std::array<Unit, 7> kUnits{
      {{"", 1}, {"px", 1}, {"pt", 96.0f / 72}, {"pc", 16}, {"mm", 96.0f / 25.4f}, {"cm", 96.0f / 2.54f}, {"in", 96}}};
  for (const Unit& u : kUnits)
    if (u.name == unit) return *number * u.userUnits;
  return std::nullopt;
}

// The width and height of a viewBox "min-x min-y width height" (spaces and/or commas between).
std::optional<Vec2> ViewBoxSize(std::string_view text) {
  std::array<float, 4> values{};
  for (float& value : values) {
    text = SkipSpaces(text);
    // At most one comma is taken before each number, so "0,0,100,50" parses and "0,,100,50" fails.
    if (text.starts_with(',')) text.remove_prefix(1);
    const auto number = TakeNumber(text);
    if (!number) return std::nullopt;
    value = *number;
  }
  // Both sides must be positive because SvgSize divides by either of them.
  if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
  return Vec2{values[2], values[3]};
}

template <class Map>
std::optional<float> LengthAttribute(const Map& attributes, std::string_view key) {
  const auto it = attributes.find(key);
  return it == attributes.end() ? std::nullopt : AbsoluteLength(it->second);
}

}  // namespace

std::optional<Vec2> SvgSize(std::string_view document) {
  const auto attributes = RootSvgAttributes(document);
  if (!attributes) return std::nullopt;
  const auto width = LengthAttribute(*attributes, "width");
  const auto height = LengthAttribute(*attributes, "height");
  if (width && height) return Vec2{*width, *height};
  const auto box = attributes->find("viewBox");
  const auto view = box == attributes->end() ? std::nullopt : ViewBoxSize(box->second);
  if (!view) return std::nullopt;
  // The missing side follows the viewBox's aspect: width 200 with a 100 x 50 viewBox gives height
  // 100.
  if (width) return Vec2{*width, *width * view->y / view->x};
  if (height) return Vec2{*height * view->x / view->y, *height};
  return view;
}

// Looks at the last closing tag only, so a file that stops after an inner "</g>" is refused. It
// doesn't check that the elements in between are balanced.
bool EndsWithSvgClosingTag(std::string_view document) {
  document = Trim(document);
  if (!document.ends_with('>')) return false;
  // An empty picture may close its root in the one tag: <svg .../>.
  if (const std::string_view root = SkipToRootElement(document); root.ends_with("/>") && root.find('<', 1) == root.npos)
    return RootSvgAttributes(root).has_value();
  const auto open = document.rfind("</");
  if (open == std::string_view::npos) return false;
  // The 3 covers "</" and the final '>': "</svg>" is 6 characters long, which leaves the 3 of
  // "svg".
  const std::string_view name = Trim(document.substr(open + 2, document.size() - open - 3));
  return name == "svg" || name.ends_with(":svg");
}

}  // namespace qe
