/*
 * Turns a started clip into one text line: both TraceSoundStart overloads lead to Started, which
 * hands the line to the sink.
 */
#include "platform/sound_trace.h"

#include <cstdio>

#include "engine/scene/engine.h"

namespace quillory::platform {
namespace {

const char* KindWord(SoundKind kind) {
  switch (kind) {
    case SoundKind::Voice:
      return "voice";
    case SoundKind::Music:
      return "music";
    case SoundKind::Sound:
      break;
  }
  return "sound";
}

}  // namespace

void SoundTrace::Started(SoundKind kind, std::string_view clipName) {
  // Calling an empty std::function would throw std::bad_function_call.
  if (!sink_) return;
  char time[32];
  // Three decimals, so 12.35 gives "12.350"; snprintf cuts anything past 31 characters.
  std::snprintf(time, sizeof time, "%.3f", engine_.Time().unscaledTime);
  sink_(std::string(KindWord(kind)) + " " + time + " " + std::string(clipName));
}

void TraceSoundStart(qe::Engine& engine, SoundKind kind, const qe::AudioClipRef& clip) {
  if (SoundTrace* trace = engine.FindSystem<SoundTrace>(); trace && clip) trace->Started(kind, clip->Name());
}

void TraceSoundStart(SoundKind kind, const qe::AudioClipRef& clip) {
  // Current() is reached only once HasCurrent() holds; otherwise the start goes unreported.
  if (qe::Engine::HasCurrent()) TraceSoundStart(qe::Engine::Current(), kind, clip);
}

}  // namespace quillory::platform
