// One line of a test script (docs/game/scripts.md), as the parser read it.
#pragma once

#include <string>
#include <string_view>

namespace quillory {

enum class ScriptVerb {
  Wait,              // wait SECONDS
  WaitScene,         // wait-scene NAME LIMIT
  Tap,               // tap PATH
  Press,             // press PATH
  Release,           // release PATH
  Drag,              // drag FROM TO
  Swipe,             // swipe left | swipe right
  Back,              // back
  Pause,             // pause
  Resume,            // resume
  Screenshot,        // screenshot FILE
  ExpectScene,       // expect-scene NAME
  ExpectLog,         // expect-log TEXT
  ExpectPreference,  // expect-pref int|float|text KEY VALUE
  ExpectText,        // expect-text PATH TEXT
  PassGate,          // pass-gate
};

enum class PreferenceKind { Int, Float, Text };

struct ScriptCommand {
  ScriptVerb verb = ScriptVerb::Wait;
  int line = 0;        // 1-based line of the script
  std::string source;  // the line as written, without its comment and outer spaces
  // The object path (tap, press, release, the start of drag), the scene name, the file, the log
  // text or the preference key.
  std::string subject;
  std::string target;     // drag: the path the finger ends at; expect-pref: the value as written; expect-text: the text
  double seconds = 0;     // wait: how long; wait-scene: the limit
  bool leftward = false;  // swipe: the finger moves to the left
  PreferenceKind preference = PreferenceKind::Int;
};

// How a bad or failed line is told: "line 7: expect-scene Gallery" and, indented on the next line,
// what was wrong or seen ("  the scene is 'MainMenu'").
inline std::string LineFailure(int line, std::string_view source, std::string_view what) {
  return "line " + std::to_string(line) + ": " + std::string(source) + "\n  " + std::string(what);
}

}  // namespace quillory
