// The script reader: every command with its arguments, quoting and comments, and the bad lines it
// refuses with their line number.
#include "app/script/script_parser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quillory {
namespace {

// One script line and the single command it must give. Fields a verb does not use are expected at
// their empty value, "" or 0, so a stray argument that lands in the wrong field fails the test.
struct GoodLine {
  const char* line;
  ScriptVerb verb;
  // The first argument the command keeps. For a preference it is the key, since the kind goes to
  // its own field; for a swipe it stays empty, since the direction is kept as a flag.
  const char* subject;
  const char* target;
  double seconds;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// GoodLine. Without it a failing case would be named by the raw bytes of the struct.
void PrintTo(const GoodLine& line, std::ostream* out) { *out << line.line; }

class GoodLineTest : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodLineTest, ReadsTheCommandAndItsArguments) {
  const GoodLine& expected = GetParam();
  const auto commands = ParseScript(expected.line);
  // The result is dereferenced below, so a refused line has to end the test here, with the
  // parser's own message.
  ASSERT_TRUE(commands) << commands.Message();
  // front() on an empty vector is undefined, so the count is settled before it is called.
  ASSERT_EQ(commands->size(), 1u);
  const ScriptCommand& command = commands->front();
  EXPECT_EQ(command.verb, expected.verb);
  EXPECT_EQ(command.subject, expected.subject);
  EXPECT_EQ(command.target, expected.target);
  EXPECT_DOUBLE_EQ(command.seconds, expected.seconds);
  // Lines count from 1, not from 0.
  EXPECT_EQ(command.line, 1);
}

// Arguments are split at spaces up to the verb's last one. "expect-pref text shord-code pt BR"
// gives the kind, the key and then "pt BR" whole, while the first argument of a drag needs quotes
// to hold a space. A # outside quotes cuts the line along with the spaces before it, so "0.5   # a
// comment" leaves "0.5".
INSTANTIATE_TEST_SUITE_P(
    Commands, GoodLineTest,
    ::testing::Values(
        GoodLine{"wait 1.5", ScriptVerb::Wait, "", "", 1.5}, GoodLine{"wait 0", ScriptVerb::Wait, "", "", 0},
        GoodLine{"wait-scene MainMenu 10", ScriptVerb::WaitScene, "MainMenu", "", 10},
        GoodLine{"tap Canvas/ScrollView_main/ScrollView_rect/3/content", ScriptVerb::Tap,
                 "Canvas/ScrollView_main/ScrollView_rect/3/content", "", 0},
        // The last argument takes the rest of the line, spaces and all; outer quotes are dropped.
        GoodLine{"tap [Escape Button Click Handler]/Button", ScriptVerb::Tap, "[Escape Button Click Handler]/Button",
                 "", 0},
        GoodLine{"press \"Main Camera\"", ScriptVerb::Press, "Main Camera", "", 0},
        GoodLine{"release Ball", ScriptVerb::Release, "Ball", "", 0},
        GoodLine{"drag \"Shelf/Item 1\" Slots/Red", ScriptVerb::Drag, "Shelf/Item 1", "Slots/Red", 0},
        GoodLine{"swipe left", ScriptVerb::Swipe, "", "", 0}, GoodLine{"back", ScriptVerb::Back, "", "", 0},
        GoodLine{"pause", ScriptVerb::Pause, "", "", 0}, GoodLine{"resume", ScriptVerb::Resume, "", "", 0},
        GoodLine{"screenshot out/menu.png", ScriptVerb::Screenshot, "out/menu.png", "", 0},
        GoodLine{"expect-scene Gallery", ScriptVerb::ExpectScene, "Gallery", "", 0},
        GoodLine{"expect-log Scene transition: there is no scene named 'ParentalPage'", ScriptVerb::ExpectLog,
                 "Scene transition: there is no scene named 'ParentalPage'", "", 0},
        GoodLine{"expect-log \"a # inside quotes\"", ScriptVerb::ExpectLog, "a # inside quotes", "", 0},
        GoodLine{"expect-pref int Biom 3", ScriptVerb::ExpectPreference, "Biom", "3", 0},
        GoodLine{"expect-pref float music 0.5   # a comment", ScriptVerb::ExpectPreference, "music", "0.5", 0},
        GoodLine{"expect-pref text shord-code pt BR", ScriptVerb::ExpectPreference, "shord-code", "pt BR", 0},
        GoodLine{"  pass-gate  ", ScriptVerb::PassGate, "", "", 0}));

TEST(ScriptParserTest, SkipsCommentsAndBlankLinesAndNumbersTheRest) {
  const auto commands = ParseScript("# a walk\n\nwait 1\r\n   \n  # indented comment\nswipe right\nback");
  ASSERT_TRUE(commands) << commands.Message();
  ASSERT_EQ(commands->size(), 3u);
  EXPECT_EQ((*commands)[0].line, 3);
  // The line ended in \r\n, so this also shows that the carriage return is not kept in the source
  // text.
  EXPECT_EQ((*commands)[0].source, "wait 1");
  EXPECT_EQ((*commands)[1].line, 6);
  EXPECT_FALSE((*commands)[1].leftward);
  EXPECT_EQ((*commands)[2].line, 7);
}

// The kind word is turned into the enum, apart from key and value. A negative number is fine as a
// float preference, though "wait" refuses one.
TEST(ScriptParserTest, ReadsThePreferenceKinds) {
  const auto commands = ParseScript("expect-pref int a 1\nexpect-pref float b -2.5\nexpect-pref text c x");
  ASSERT_TRUE(commands) << commands.Message();
  EXPECT_EQ((*commands)[0].preference, PreferenceKind::Int);
  EXPECT_EQ((*commands)[1].preference, PreferenceKind::Float);
  EXPECT_EQ((*commands)[2].preference, PreferenceKind::Text);
}

// No commands is a success with an empty list, not a failure.
TEST(ScriptParserTest, AnEmptyScriptHasNoCommands) {
  const auto commands = ParseScript("");
  ASSERT_TRUE(commands);
  EXPECT_TRUE(commands->empty());
}

// A script that must be refused. It may have several lines, of which one is bad.
struct BadLine {
  const char* script;
  const char* message;  // the whole failure: line number, line and complaint
};

// Names a failing case by its script; it is found by lookup in the namespace of BadLine, as for
// GoodLine.
void PrintTo(const BadLine& line, std::ostream* out) { *out << line.script; }

class BadLineTest : public ::testing::TestWithParam<BadLine> {};

// The message is compared whole, so any change of wording in the parser has to be made in the
// cases below too.
TEST_P(BadLineTest, IsRefusedWithItsLineNumber) {
  const auto commands = ParseScript(GetParam().script);
  ASSERT_FALSE(commands);
  EXPECT_EQ(commands.Message(), GetParam().message);
}

// One bad line refuses the whole script, even after a good one. Since the last argument takes the
// rest of the line, "wait 1 2" fails on the number '1 2' and not on the argument count. An
// unclosed quote swallows what follows, so that drag is left with one argument. A wait may last 0
// seconds, but a wait-scene limit has to be above 0. Preference values are checked against their
// kind here, before anything runs.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadLineTest,
    ::testing::Values(
        BadLine{"wait 1\ntapp Canvas", "line 2: tapp Canvas\n  unknown command 'tapp'"},
        BadLine{"Wait 1", "line 1: Wait 1\n  unknown command 'Wait'"},
        BadLine{"wait", "line 1: wait\n  wait needs one argument"},
        BadLine{"wait soon", "line 1: wait soon\n  wait needs seconds (a number from 0), not 'soon'"},
        BadLine{"wait -1", "line 1: wait -1\n  wait needs seconds (a number from 0), not '-1'"},
        BadLine{"wait 1 2", "line 1: wait 1 2\n  wait needs seconds (a number from 0), not '1 2'"},
        BadLine{"wait inf", "line 1: wait inf\n  wait needs seconds (a number from 0), not 'inf'"},
        BadLine{"wait-scene MainMenu",
                "line 1: wait-scene MainMenu\n  wait-scene needs 2 arguments (quote one that holds spaces)"},
        BadLine{"wait-scene MainMenu 0",
                "line 1: wait-scene MainMenu 0\n  wait-scene needs a limit in seconds above 0, not '0'"},
        BadLine{"tap", "line 1: tap\n  tap needs one argument"},
        BadLine{"drag \"Shelf/Item 1 Slots/Red",
                "line 1: drag \"Shelf/Item 1 Slots/Red\n  drag needs 2 arguments (quote one that holds spaces)"},
        BadLine{"swipe up", "line 1: swipe up\n  swipe goes left or right, not 'up'"},
        BadLine{"back twice", "line 1: back twice\n  back takes no arguments"},
        BadLine{"expect-pref bool a 1",
                "line 1: expect-pref bool a 1\n  a preference is int, float or text, not 'bool'"},
        BadLine{"expect-pref int a 1.5", "line 1: expect-pref int a 1.5\n  '1.5' is not a value of type int"},
        BadLine{"expect-pref float a x", "line 1: expect-pref float a x\n  'x' is not a value of type float"},
        BadLine{"expect-pref text a",
                "line 1: expect-pref text a\n  expect-pref needs 3 arguments (quote one that holds spaces)"}));

}  // namespace
}  // namespace quillory
