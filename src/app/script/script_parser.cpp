/*
 * Turns script text into commands, line by line, and stops at the first bad line. The first word
 * picks a row of `kKeywords`; the row's argument count steers `SplitArguments`, and
 * `ReadArguments` then checks the values and moves them into the command. Errors below
 * `ParseScript` come back as an empty optional or a complaint, and only `ParseScript` adds the
 * line's number and text.
 */
#include "app/script/script_parser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace quillory {
namespace {

struct Keyword {
  std::string_view word;
  ScriptVerb verb;
  int arguments;  // the last one takes the rest of the line
};

// A new verb needs a row here, and also a case in `ReadArguments` if it has more than one argument
// or a value to check: the default case there keeps only the first argument.
constexpr Keyword kKeywords[] = {
    {"wait", ScriptVerb::Wait, 1},
    {"wait-scene", ScriptVerb::WaitScene, 2},
    {"tap", ScriptVerb::Tap, 1},
    {"press", ScriptVerb::Press, 1},
    {"release", ScriptVerb::Release, 1},
    {"drag", ScriptVerb::Drag, 2},
    {"swipe", ScriptVerb::Swipe, 1},
    {"back", ScriptVerb::Back, 0},
    {"pause", ScriptVerb::Pause, 0},
    {"resume", ScriptVerb::Resume, 0},
    {"screenshot", ScriptVerb::Screenshot, 1},
    {"expect-scene", ScriptVerb::ExpectScene, 1},
    {"expect-log", ScriptVerb::ExpectLog, 1},
    {"expect-pref", ScriptVerb::ExpectPreference, 3},
    {"expect-text", ScriptVerb::ExpectText, 2},
    {"pass-gate", ScriptVerb::PassGate, 0},
};

// Lines are split at "\n" alone, so "\r" counts as a space to drop the end of a "\r\n" line.
constexpr std::string_view kSpaces = " \t\r";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kSpaces);
  // `substr` throws when it starts at npos, so blank text has to leave here.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// Strips one pair of outer double quotes.
std::string_view Unquote(std::string_view text) {
  // The size check keeps a lone quote from serving as both the opening and the closing one.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

// The line without its comment: from the first `#` that is outside double quotes.
std::string_view WithoutComment(std::string_view line) {
  // In `expect-log "a # b" # note` the first `#` is kept and the second one starts the comment.
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

// Splits `text` into `count` arguments: words (or quoted words) and then the rest of the text.
// Nothing when there are fewer, or when a quote is left open.
std::optional<std::vector<std::string>> SplitArguments(std::string_view text, int count) {
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    // The last argument keeps its inner spaces: `expect-text Canvas/Title Hello world` gives
    // "Canvas/Title" and "Hello world".
    if (i == count - 1) {
      arguments.emplace_back(Unquote(text));
      break;
    }
    std::size_t end = 0;
    if (text.front() == '"') {
      end = text.find('"', 1);
      if (end == std::string_view::npos) return std::nullopt;
      arguments.emplace_back(text.substr(1, end - 1));
      ++end;
    } else {
      // Without a space ahead the search gives npos, which `min` turns into the end of the text.
      end = std::min(text.find_first_of(kSpaces), text.size());
      arguments.emplace_back(text.substr(0, end));
    }
    text.remove_prefix(end);
  }
  // With a count of 0 the loop never runs, so stray text after the command is caught here. For
  // other counts the last argument has already taken the rest.
  if (count == 0 && !Trim(text).empty()) return std::nullopt;
  return arguments;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text, so "5s" is refused. A value too large for `T` sets
  // `error` and is refused as well.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseSeconds(std::string_view text) {
  const auto seconds = ParseNumber<double>(text);
  // `from_chars` also accepts "inf" and "nan", hence the check for a finite value. Zero passes
  // here; `wait-scene` refuses it itself.
  if (!seconds || !std::isfinite(*seconds) || *seconds < 0) return std::nullopt;
  return seconds;
}

std::optional<PreferenceKind> ParsePreferenceKind(std::string_view text) {
  if (text == "int") return PreferenceKind::Int;
  if (text == "float") return PreferenceKind::Float;
  if (text == "text") return PreferenceKind::Text;
  return std::nullopt;
}

// Only checks that the text can be read as the kind; the command keeps the value as written.
bool IsValueOf(PreferenceKind kind, std::string_view value) {
  switch (kind) {
    case PreferenceKind::Int:
      return ParseNumber<std::int64_t>(value).has_value();
    case PreferenceKind::Float: {
      const auto number = ParseNumber<float>(value);
      return number && std::isfinite(*number);
    }
    case PreferenceKind::Text:
      return true;
  }
  return false;
}

// Fills the command's fields from its arguments; the complaint when one is wrong.
std::optional<std::string> ReadArguments(ScriptCommand& command, std::vector<std::string>& arguments) {
  // `SplitArguments` has delivered exactly the count in the verb's row, so the indexes used in
  // these cases exist.
  switch (command.verb) {
    case ScriptVerb::Wait: {
      const auto seconds = ParseSeconds(arguments[0]);
      if (!seconds) return "wait needs seconds (a number from 0), not '" + arguments[0] + "'";
      command.seconds = *seconds;
      return std::nullopt;
    }
    case ScriptVerb::WaitScene: {
      const auto seconds = ParseSeconds(arguments[1]);
      if (!seconds || *seconds == 0) return "wait-scene needs a limit in seconds above 0, not '" + arguments[1] + "'";
      command.subject = std::move(arguments[0]);
      command.seconds = *seconds;
      return std::nullopt;
    }
    case ScriptVerb::Swipe:
      if (arguments[0] != "left" && arguments[0] != "right")
        return "swipe goes left or right, not '" + arguments[0] + "'";
      command.leftward = arguments[0] == "left";
      return std::nullopt;
    case ScriptVerb::Drag:
    case ScriptVerb::ExpectText:
      command.subject = std::move(arguments[0]);
      command.target = std::move(arguments[1]);
      return std::nullopt;
    case ScriptVerb::ExpectPreference: {
      const auto kind = ParsePreferenceKind(arguments[0]);
      if (!kind) return "a preference is int, float or text, not '" + arguments[0] + "'";
      // Both checks come before the moves below, since the complaints quote the arguments.
      if (!IsValueOf(*kind, arguments[2])) return "'" + arguments[2] + "' is not a value of type " + arguments[0];
      command.preference = *kind;
      command.subject = std::move(arguments[1]);
      command.target = std::move(arguments[2]);
      return std::nullopt;
    }
    default:
      // Serves the verbs with one unchecked argument, such as `tap`, and those with none, whose
      // subject stays empty.
      if (!arguments.empty()) command.subject = std::move(arguments[0]);
      return std::nullopt;
  }
}

std::string Usage(const Keyword& keyword) {
  switch (keyword.arguments) {
    case 0:
      return std::string(keyword.word) + " takes no arguments";
    case 1:
      return std::string(keyword.word) + " needs one argument";
    default:
      return std::string(keyword.word) + " needs " + std::to_string(keyword.arguments) +
             " arguments (quote one that holds spaces)";
  }
}

}  // namespace

qe::Result<std::vector<ScriptCommand>> ParseScript(std::string_view text) {
  std::vector<ScriptCommand> commands;
  int number = 0;
  while (!text.empty()) {
    const auto newline = text.find('\n');
    const std::string_view line = Trim(WithoutComment(text.substr(0, newline)));
    // Text that ends in a newline becomes empty here, so no extra line is counted.
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    // Counted before blank and comment lines are skipped, so the number matches the line in the
    // script file.
    ++number;
    if (line.empty()) continue;

    const auto wordEnd = std::min(line.find_first_of(kSpaces), line.size());
    const std::string_view word = line.substr(0, wordEnd);
    const Keyword* keyword = nullptr;
    for (const Keyword& k : kKeywords)
      if (k.word == word) keyword = &k;
    if (!keyword) return qe::Failure{LineFailure(number, line, "unknown command '" + std::string(word) + "'")};

    auto arguments = SplitArguments(line.substr(wordEnd), keyword->arguments);
    if (!arguments) return qe::Failure{LineFailure(number, line, Usage(*keyword))};
    ScriptCommand command;
    command.verb = keyword->verb;
    command.line = number;
    // Copies the line, because `line` is a view into the caller's text.
    command.source = line;
    if (const auto complaint = ReadArguments(command, *arguments))
      return qe::Failure{LineFailure(number, line, *complaint)};
    commands.push_back(std::move(command));
  }
  return commands;
}

}  // namespace quillory
