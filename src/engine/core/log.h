// The engine log: plain lines, no levels. Lines go to stderr; tests can capture them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qe {

void Log(std::string_view line);

// While alive, collects every logged line (and keeps them off stderr unless echo is set).
class LogCapture {
 public:
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const;
  bool Contains(std::string_view fragment) const;
  void Clear();

 private:
  friend void Log(std::string_view line);
  LogCapture* previous_;
  bool echo_;
  std::vector<std::string> lines_;
};

}  // namespace qe
