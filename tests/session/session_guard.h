// Puts the process-wide session (the current pack and level of GameManager) back as it was when the
// guard was made, so a test that changes it leaves the next test a session it didn't touch.
#pragma once

#include "session/game_manager.h"

namespace QuilloryHelpers::testing {

class SessionGuard {
 public:
  SessionGuard() : pack_(GameManager::GetCurrentPack()), level_(GameManager::GetCurrentLevel()) {}
  ~SessionGuard() {
    GameManager::SetCurrentPack(pack_);
    GameManager::SetCurrentLevel(level_);
  }
  SessionGuard(const SessionGuard&) = delete;
  SessionGuard& operator=(const SessionGuard&) = delete;

 private:
  Pack pack_;
  Level level_;
};

}  // namespace QuilloryHelpers::testing
