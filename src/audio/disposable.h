// Something that gives back what it holds when asked, before it is itself destroyed.
#pragma once

namespace StageUtils::SoundManager::Audio {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace StageUtils::SoundManager::Audio
