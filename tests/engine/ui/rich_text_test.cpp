/*
 * Checks how ParseRichText splits a marked-up string into runs of text that share one colour,
 * link, bold and italic state, starting from a base colour. Most cases are a table of markup and
 * expected runs, compared as whole lists. Separate tests cover how a tag's alpha meets the base
 * alpha, and the Text component's switch between parsed and literal text.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace qe {
namespace {

constexpr Color kBase{0.1f, 0.2f, 0.3f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// The braces fill TextRun in the order its fields are declared, so reordering those fields means
// changing this helper too.
TextRun StyledRun(std::string text, Color color = kBase, std::string link = {}, bool bold = false,
                  bool italic = false) {
  return {std::move(text), color, std::move(link), bold, italic};
}

struct MarkupCase {
  const char* name;
  const char* markup;
  std::vector<TextRun> runs;
};

class RichTextRuns : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(RichTextRuns, SplitMarkupIntoStyledRuns) { EXPECT_EQ(ParseRichText(GetParam().markup, kBase), GetParam().runs); }

// Closing a tag returns to the enclosing style, so "d" in NestedColours is red again. Short
// colours double each digit: #00F8 reads as 0000FF88. Neighbouring runs with equal style are
// joined, and empty ones are dropped. Tags that are unknown or have a bad value stay as text, but
// in NotMarkupStaysAsWritten the </color> after "x" still disappears, although no colour was
// opened.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextRuns,
    ::testing::Values(
        MarkupCase{"Plain", "Hello", {StyledRun("Hello")}}, MarkupCase{"Empty", "", {}},
        MarkupCase{"LanguageLabel",
                   "Language: <color=#ACA9BA>English</color>",
                   {StyledRun("Language: "), StyledRun("English", {0xAC / 255.0f, 0xA9 / 255.0f, 0xBA / 255.0f, 1})}},
        MarkupCase{
            "NestedColours",
            "a<color=#FF0000>b<color=\"#00ff00\">c</color>d</color>e",
            {StyledRun("a"), StyledRun("b", kRed), StyledRun("c", kGreen), StyledRun("d", kRed), StyledRun("e")}},
        MarkupCase{"ShortForms",
                   "<color=#f00>r</color><color=#00F8>b</color>",
                   {StyledRun("r", kRed), StyledRun("b", kBlue.WithAlpha(0x88 / 255.0f))}},
        MarkupCase{"Links",
                   "Read <link=\"privacy\">our <color=#0000FF>policy</color></link> or <link=terms>terms</link>.",
                   {StyledRun("Read "), StyledRun("our ", kBase, "privacy"), StyledRun("policy", kBlue, "privacy"),
                    StyledRun(" or "), StyledRun("terms", kBase, "terms"), StyledRun(".")}},
        MarkupCase{"BoldAndItalic",
                   "<b>big <i>and</i></b> small",
                   {StyledRun("big ", kBase, {}, true), StyledRun("and", kBase, {}, true, true), StyledRun(" small")}},
        MarkupCase{"UnclosedTagRunsToTheEnd", "<color=#FF0000>open", {StyledRun("open", kRed)}},
        MarkupCase{"EmptyTagsMakeNoRuns", "<color=#FF0000></color><b></b>", {}},
        MarkupCase{"SameStyleMerges", "one <color=#FF0000></color>two", {StyledRun("one two")}},
        MarkupCase{"NotMarkupStaysAsWritten",
                   "1 < 2 <unknown> <color=red>x</color> <color=#12>y",
                   {StyledRun("1 < 2 <unknown> <color=red>x <color=#12>y")}},
        MarkupCase{"UnclosedBracket", "a <color=#FF0000", {StyledRun("a <color=#FF0000")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextTest, TagAlphaScalesTheBaseAlpha) {
  const auto runs = ParseRichText("<color=#FF000080>x</color>y", kBase.WithAlpha(0.5f));
  ASSERT_EQ(runs.size(), 2u);
  // The tag replaces the base colour but multiplies its alpha: 128 / 255 × 0.5 is about 0.251, so
  // faded text stays faded inside tags.
  EXPECT_FLOAT_EQ(runs[0].color.a, 0x80 / 255.0f * 0.5f);
  EXPECT_FLOAT_EQ(runs[1].color.a, 0.5f);
  EXPECT_EQ(PlainText(runs), "xy");
}

TEST(RichTextTest, TextComponentParsesOnlyWithRichTextOn) {
  Text text;
  text.text = "Language: <color=#ACA9BA>English</color>";
  text.color = kBase;
  // Parsing is on without being asked for, and gives the label and the coloured word as two runs.
  EXPECT_EQ(text.Runs().size(), 2u);
  text.richText = false;
  // With parsing off the tags are ordinary characters in a single run of the component's colour.
  EXPECT_EQ(text.Runs(), (std::vector<TextRun>{StyledRun("Language: <color=#ACA9BA>English</color>")}));
}

}  // namespace
}  // namespace qe
