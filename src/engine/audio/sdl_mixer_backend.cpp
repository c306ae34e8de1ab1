/*
 * Plays voices on SDL2_mixer channels: voices_ maps a voice id to an index, and channels_ holds
 * the engine's side of the mixer channel with that index. Play first gets a chunk in the device
 * format from the cache and then claims a channel, so a clip that can't be loaded costs no other
 * voice its place. The mixer ends voices by itself; ChannelOf treats such a voice as gone at once,
 * while Advance or ClaimChannel clears its bookkeeping later. The mixer thread adds to mixedBytes,
 * which Position turns into seconds.
 */
#include "engine/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/audio/quiet_alsa.h"
#include "engine/audio/wav.h"
#include "engine/core/log.h"

namespace qe {
namespace {

// Set once the device is open and cleared at the end of the destructor, so a failed Open can be
// tried again.
bool g_open = false;

constexpr int kBytesPerSample = 2;  // the device is opened as signed 16-bit

// 1.234 becomes 123. The floor of 1 keeps a zero or negative pitch from reaching the division in
// Resample.
int ToHundredths(float pitch) { return std::max(1, static_cast<int>(std::lround(pitch * 100))); }

int ToMixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// A chunk `pitch` times faster than `source` (linear interpolation), in the same device format.
Mix_Chunk* Resample(const Mix_Chunk& source, double pitch, int channels) {
  const auto* in = reinterpret_cast<const Sint16*>(source.abuf);
  const std::size_t inFrames = source.alen / (kBytesPerSample * channels);
  // 1000 frames at pitch 2 give 500, and at pitch 0.5 they give 2000.
  const auto outFrames = std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(inFrames) / pitch));
  const std::size_t bytes = outFrames * channels * kBytesPerSample;
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  auto* out = static_cast<Sint16*>(SDL_malloc(bytes));
  if (!chunk || !out) {
    SDL_free(chunk);
    SDL_free(out);
    return nullptr;
  }
  for (std::size_t frame = 0; frame < outFrames; ++frame) {
    // Output frame 3 at pitch 1.5 lies at 4.5, halfway between input frames 4 and 5. At the last
    // input frame both neighbours are the same, so the weight no longer matters.
    const double at = static_cast<double>(frame) * pitch;
    const auto first = std::min(static_cast<std::size_t>(at), inFrames - 1);
    const std::size_t second = std::min(first + 1, inFrames - 1);
    const double weight = at - static_cast<double>(first);
    for (int c = 0; c < channels; ++c) {
      const double a = in[first * channels + c], b = in[second * channels + c];
      out[frame * channels + c] = static_cast<Sint16>(std::lround(a + (b - a) * weight));
    }
  }
  chunk->allocated = 1;  // Mix_FreeChunk releases both buffers
  chunk->abuf = reinterpret_cast<Uint8*>(out);
  chunk->alen = static_cast<Uint32>(bytes);
  chunk->volume = MIX_MAX_VOLUME;
  return chunk;
}

}  // namespace

struct SdlMixerBackend::Channel {
  VoiceId voice = kNoVoice;
  AudioClipRef clip;
  int priority = 0;
  double chunkPitch = 1;  // the pitch resampled into the chunk that plays
  bool loop = false;
  VoiceId order = kNoVoice;                 // voices start in id order: the smaller, the older
  std::atomic<std::int64_t> mixedBytes{0};  // written by the mixer thread

  // Runs on the mixer thread for every piece of the chunk mixed into the output.
  static void CountMixed(int /*channel*/, void* /*stream*/, int length, void* self) {
    static_cast<Channel*>(self)->mixedBytes.fetch_add(length, std::memory_order_relaxed);
  }
};

Result<std::unique_ptr<SdlMixerBackend>> SdlMixerBackend::Open(const SdlMixerOptions& options) {
  if (g_open) return Failure{"the SDL2_mixer back end is open already"};
  if (!options.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.c_str());
  QuietAlsaErrors();
  const int initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (!options.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (initialised != 0) return Failure{SDL_GetError()};
  Mix_Init(MIX_INIT_OGG);  // an OGG clip that can't be decoded is reported when it first plays
  // With 0 as allowed changes SDL converts for the hardware itself, so the format stays 16-bit as
  // kBytesPerSample assumes.
  if (Mix_OpenAudioDevice(options.frequency, AUDIO_S16SYS, 2, options.bufferFrames, nullptr, 0) != 0) {
    Failure failure{Mix_GetError()};
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failure;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  g_open = true;
  return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(options, frequency, channels));
}

SdlMixerBackend::SdlMixerBackend(const SdlMixerOptions& options, int frequency, int deviceChannels)
    : options_(options), frequency_(frequency), deviceChannels_(deviceChannels) {
  // The limits are forced into 1 <= initialChannels <= maxChannels: doubling in Grow needs a count
  // above zero.
  options_.initialChannels = std::max(1, options_.initialChannels);
  options_.maxChannels = std::max(options_.initialChannels, options_.maxChannels);
  Mix_AllocateChannels(options_.initialChannels);
  for (int i = 0; i < options_.initialChannels; ++i) channels_.push_back(std::make_unique<Channel>());
}

SdlMixerBackend::~SdlMixerBackend() {
  // Playback is halted before the chunks are freed, since the mixer reads them; closing the audio
  // then ends the callbacks before the Channel objects they point to are destroyed.
  Mix_HaltChannel(-1);
  for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

VoiceId SdlMixerBackend::Play(const AudioClipRef& clip, const VoiceSettings& settings) {
  if (!clip) return kNoVoice;
  const int pitch = ToHundredths(settings.pitch);
  Mix_Chunk* chunk = ChunkFor(clip, pitch);
  if (!chunk) return kNoVoice;
  const int index = ClaimChannel(settings.priority);
  if (index < 0) return kNoVoice;

  Channel& channel = *channels_[index];
  // The old counter effect goes before the reset, so it can't add to mixedBytes after the zero;
  // the new one is registered before playback starts, so the first piece is counted.
  Mix_UnregisterAllEffects(index);
  channel.mixedBytes = 0;
  Mix_RegisterEffect(index, &Channel::CountMixed, nullptr, &channel);
  Mix_Volume(index, ToMixVolume(settings.volume));
  if (Mix_PlayChannel(index, chunk, settings.loop ? -1 : 0) < 0) {
    Log("Audio clip '" + clip->Name() + "' couldn't play: " + Mix_GetError());
    return kNoVoice;
  }
  if (settings.paused) Mix_Pause(index);

  const VoiceId id = ++lastId_;
  channel.voice = id;
  channel.order = id;
  channel.clip = clip;
  channel.priority = settings.priority;
  // The rounded pitch is stored, not the requested one, because Position must match the chunk that
  // was resampled.
  channel.chunkPitch = pitch / 100.0;
  channel.loop = settings.loop;
  voices_[id] = index;
  return id;
}

void SdlMixerBackend::Change(VoiceId voice, const VoiceSettings& settings) {
  const int index = ChannelOf(voice);
  if (index < 0) return;
  Mix_Volume(index, ToMixVolume(settings.volume));
  if (settings.paused != (Mix_Paused(index) != 0)) {
    if (settings.paused)
      Mix_Pause(index);
    else
      Mix_Resume(index);
  }
  channels_[index]->priority = settings.priority;
}

void SdlMixerBackend::Stop(VoiceId voice) {
  const int index = ChannelOf(voice);
  if (index < 0) return;
  Mix_HaltChannel(index);
  Release(index);
}

VoiceState SdlMixerBackend::State(VoiceId voice) const {
  const int index = ChannelOf(voice);
  if (index < 0) return VoiceState::Stopped;
  return Mix_Paused(index) ? VoiceState::Paused : VoiceState::Playing;
}

double SdlMixerBackend::Position(VoiceId voice) const {
  const int index = ChannelOf(voice);
  if (index < 0) return 0;
  const Channel& channel = *channels_[index];
  // At 44100 Hz stereo this is 176400 bytes per second: 88200 mixed bytes are 0.5 s of output, or
  // 1 s into the clip at pitch 2.
  const double bytesPerSecond = static_cast<double>(frequency_) * deviceChannels_ * kBytesPerSample;
  const double seconds =
      static_cast<double>(channel.mixedBytes.load(std::memory_order_relaxed)) / bytesPerSecond * channel.chunkPitch;
  const double length = channel.clip->Length();
  if (length <= 0) return 0;
  return channel.loop ? std::fmod(seconds, length) : std::min(seconds, length);
}

void SdlMixerBackend::Advance(double /*seconds*/) {
  for (int i = 0; i < ChannelCount(); ++i)
    if (channels_[i]->voice != kNoVoice && !Mix_Playing(i)) Release(i);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClipRef& clip, int pitchHundredths) {
  const ChunkKey key{clip.get(), pitchHundredths};
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.chunk;
  Mix_Chunk* chunk = nullptr;
  // Other pitches recurse once to get the clip at 100, which is cached too: asking for 150 leaves
  // entries for 100 and 150.
  if (pitchHundredths == 100) {
    chunk = LoadChunk(*clip);
  } else if (Mix_Chunk* original = ChunkFor(clip, 100)) {
    chunk = Resample(*original, pitchHundredths / 100.0, deviceChannels_);
  }
  // A null chunk is stored as well, so a clip that failed is not loaded and logged again at every
  // Play.
  chunks_[key] = {clip, chunk};
  return chunk;
}

Mix_Chunk* SdlMixerBackend::LoadChunk(const AudioClip& clip) {
  Mix_Chunk* chunk = nullptr;
  if (const PcmData* samples = clip.Samples()) {
    // The encoded bytes must live until the mixer has decoded them into its own buffer; the final
    // 1 makes it close the SDL_RWops.
    const std::vector<std::uint8_t> wav = EncodeWav(*samples);
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  } else {
    chunk = Mix_LoadWAV(clip.Path().string().c_str());
  }
  if (!chunk) Log("Audio clip '" + clip.Name() + "' couldn't be loaded: " + Mix_GetError());
  return chunk;
}

int SdlMixerBackend::ClaimChannel(int priority) {
  for (int i = 0; i < ChannelCount(); ++i) {
    if (channels_[i]->voice == kNoVoice) return i;
    if (!Mix_Playing(i)) {
      Release(i);
      return i;
    }
  }
  // The count before growing is the index of the first new channel: with 0 to 15 busy, growing to
  // 32 returns 16.
  if (const int first = ChannelCount(); Grow()) return first;
  // Every channel is busy: the least important voice, the oldest among equals, may give way.
  const auto lessImportant = [](const auto& a, const auto& b) {
    return a->priority != b->priority ? a->priority < b->priority : a->order > b->order;
  };
  const auto victim = std::ranges::max_element(channels_, lessImportant);
  // With priorities 5, 9 and 9 the older 9 is the victim. It yields to a new sound of 9 or lower,
  // while a new 10 is refused.
  if ((*victim)->priority < priority) return -1;
  const int index = static_cast<int>(victim - channels_.begin());
  Mix_HaltChannel(index);
  Release(index);
  return index;
}

bool SdlMixerBackend::Grow() {
  const int count = ChannelCount();
  if (count >= options_.maxChannels) return false;
  const int wanted = std::min(options_.maxChannels, count * 2);
  const int granted = Mix_AllocateChannels(wanted);
  for (int i = count; i < granted; ++i) channels_.push_back(std::make_unique<Channel>());
  return granted > count;
}

// Clears the bookkeeping only; callers halt the channel first or have seen it finish.
void SdlMixerBackend::Release(int index) {
  Channel& channel = *channels_[index];
  voices_.erase(channel.voice);
  channel.voice = kNoVoice;
  channel.clip.reset();
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
  auto it = voices_.find(voice);
  // Mix_Playing counts paused channels as playing, so a paused voice is still found.
  if (it == voices_.end() || !Mix_Playing(it->second)) return -1;
  return it->second;
}

}  // namespace qe
