/*
 * Splits markup into styled runs, working from left to right. The parser cuts the text at each '<'
 * and offers the tag to a StyleStack, which either changes the style in force or refuses it, in
 * which case the text is kept as written. Plain stretches take the current style and join the last
 * run when it matches. Runs own copies of their text and link, so they do not depend on the
 * markup's lifetime.
 */
#include "engine/ui/rich_text.h"

namespace qe {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view Unquote(std::string_view value) {
  // The size check keeps a lone quote from counting as both ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// The style in force while parsing: one entry per open tag of each kind.
class StyleStack {
 public:
  explicit StyleStack(Color base) : base_(base) {}

  // Applies the tag (the text between '<' and '>'); false when it is not markup.
  bool Apply(std::string_view tag) {
    if (tag == "b" || tag == "i") {
      ++(tag == "b" ? bold_ : italic_);
      return true;
    }
    if (tag == "/b" || tag == "/i") {
      int& depth = tag == "/b" ? bold_ : italic_;
      // A stray closing tag is still accepted, so it vanishes from the text, and the depth never
      // goes below zero.
      if (depth > 0) --depth;
      return true;
    }
    // Each kind of tag has its own stack or counter, so tags of different kinds may close in any
    // order.
    if (tag == "/color") return Pop(colors_);
    if (tag == "/link") return Pop(links_);
    if (tag.starts_with("color=")) {
      const auto color = ParseHexColor(Unquote(tag.substr(6)));
      if (!color) return false;
      // Scaled by the base alpha, not by that of an enclosing colour tag, so nesting does not
      // compound: #FF000080 over a base alpha of 0.5 gives about 0.25.
      colors_.push_back(color->WithAlpha(color->a * base_.a));
      return true;
    }
    if (tag.starts_with("link=")) {
      links_.emplace_back(Unquote(tag.substr(5)));
      return true;
    }
    return false;
  }

  TextRun Current() const {
    return {{},
            colors_.empty() ? base_ : colors_.back(),
            links_.empty() ? std::string{} : links_.back(),
            bold_ > 0,
            italic_ > 0};
  }

 private:
  template <class T>
  static bool Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  Color base_;
  std::vector<Color> colors_;
  std::vector<std::string> links_;
  int bold_ = 0, italic_ = 0;
};

bool SameStyle(const TextRun& a, const TextRun& b) {
  return a.color == b.color && a.link == b.link && a.bold == b.bold && a.italic == b.italic;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const bool shortForm = text.size() == 3 || text.size() == 4;
  if (!shortForm && text.size() != 6 && text.size() != 8) return std::nullopt;
  const std::size_t width = shortForm ? 1 : 2;
  // Alpha stays 1 when the text gives only three channels.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * width < text.size(); ++i) {
    int value = 0;
    for (std::size_t j = 0; j < width; ++j) {
      const int digit = HexDigit(text[i * width + j]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    // Times 17 repeats a single digit: F gives 255, and 8 gives 136, the same as 88.
    channels[i] = static_cast<float>(shortForm ? value * 17 : value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextRun> ParseRichText(std::string_view markup, Color baseColor) {
  std::vector<TextRun> runs;
  StyleStack style(baseColor);
  auto emit = [&](std::string_view text) {
    TextRun current = style.Current();
    // Joining by style means "a<b></b>c" yields one run, "ac". Callers pass non-empty text, so no
    // empty run arises.
    if (runs.empty() || !SameStyle(runs.back(), current)) runs.push_back(std::move(current));
    runs.back().text += text;
  };
  while (!markup.empty()) {
    const auto open = markup.find('<');
    if (open != 0) {
      // Without a '<', open is npos and substr takes all the rest.
      emit(markup.substr(0, open));
      if (open == std::string_view::npos) break;
      markup.remove_prefix(open);
    }
    const auto close = markup.find('>');
    // The markup starts with '<' here, so close is at least 1 and close - 1 cannot wrap.
    if (close != std::string_view::npos && style.Apply(markup.substr(1, close - 1))) {
      markup.remove_prefix(close + 1);
    } else {
      // Only the '<' is consumed, so a real tag behind it is still found: in "< b <i>c</i>" the
      // tag " b <i" is refused, yet the later "<i>" applies.
      emit("<");
      markup.remove_prefix(1);
    }
  }
  return runs;
}

std::string PlainText(const std::vector<TextRun>& runs) {
  std::string text;
  for (const TextRun& run : runs) text += run.text;
  return text;
}

}  // namespace qe
