/*
 * Reads and writes RIFF WAV bytes. ParseWavLayout walks the chunks to find where the samples lie
 * and how they are laid out; DecodeWav builds on it and then accepts a narrower set of formats.
 * EncodeWav writes a fixed header of 44 bytes followed by the samples. WriteWavFile and
 * ReadWavFile add disk access around those two, and failures travel up as messages.
 */
#include "engine/audio/wav.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/audio/little_endian.h"

namespace qe {
namespace {

namespace le = little_endian;

constexpr int kPcmTag = 1;
constexpr int kExtensibleTag = 0xFFFE;

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t offset, const char (&tag)[5]) {
  if (offset + 4 > bytes.size()) return false;
  for (std::size_t i = 0; i < 4; ++i)
    if (bytes[offset + i] != static_cast<std::uint8_t>(tag[i])) return false;
  return true;
}

Status ParseFormatChunk(std::span<const std::uint8_t> chunk, WavLayout& layout) {
  if (chunk.size() < 16) return Failure{"the format chunk is too short"};
  layout.formatTag = static_cast<int>(le::Read<2>(chunk, 0));
  layout.channels = static_cast<int>(le::Read<2>(chunk, 2));
  // A rate above the int range turns negative here and is refused by the check below.
  layout.sampleRate = static_cast<int>(le::Read<4>(chunk, 4));
  layout.blockAlign = static_cast<int>(le::Read<2>(chunk, 12));
  layout.bitsPerSample = static_cast<int>(le::Read<2>(chunk, 14));
  // An extensible chunk keeps the real format in the first two bytes of its subformat field, at
  // 24; a chunk too short for that keeps the outer tag.
  if (layout.formatTag == kExtensibleTag && chunk.size() >= 26)
    layout.formatTag = static_cast<int>(le::Read<2>(chunk, 24));
  if (layout.channels <= 0 || layout.sampleRate <= 0 || layout.blockAlign <= 0)
    return Failure{"the format chunk has no channels, rate or frame size"};
  return Done{};
}

}  // namespace

Result<WavLayout> ParseWavLayout(std::span<const std::uint8_t> head, std::size_t fileSize) {
  if (!HasTag(head, 0, "RIFF") || !HasTag(head, 8, "WAVE")) return Failure{"not a RIFF WAVE file"};
  WavLayout layout;
  bool haveFormat = false;
  // Skips the RIFF tag, the RIFF size, which isn't checked, and the WAVE tag.
  std::size_t offset = 12;
  while (offset + 8 <= head.size()) {
    const std::size_t size = le::Read<4>(head, offset + 4);
    const std::size_t body = offset + 8;
    if (HasTag(head, offset, "fmt ")) {
      if (body + size > head.size()) break;
      if (const Status format = ParseFormatChunk(head.subspan(body, size), layout); !format)
        return Failure{format.Message()};
      haveFormat = true;
    } else if (HasTag(head, offset, "data")) {
      if (!haveFormat) return Failure{"the samples come before the format chunk"};
      // Measured against the whole file, because the head may stop before the samples end.
      const std::size_t held = fileSize > body ? fileSize - body : 0;
      if (size > held)
        return Failure{"the file is cut short: its samples should take " + std::to_string(size) + " bytes, it holds " +
                       std::to_string(held)};
      layout.dataOffset = body;
      layout.dataSize = size;
      return layout;
    }
    // A chunk at 36 with 5 bytes has its body at 44 and the next chunk at 50.
    offset = body + size + (size & 1);  // chunks are padded to an even size
  }
  return Failure{haveFormat ? "there is no data chunk" : "there is no format chunk"};
}

std::vector<std::uint8_t> EncodeWav(const PcmData& pcm) {
  const std::size_t dataSize = pcm.samples.size() * 2;
  const int blockAlign = pcm.channels * 2;
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataSize);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // Counts everything after the first 8 bytes: 88200 bytes of samples give 88236 here and a file
  // of 88244.
  le::Append<4>(out, 36 + dataSize);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  le::Append<4>(out, 16);
  le::Append<2>(out, kPcmTag);
  le::Append<2>(out, static_cast<std::uint64_t>(pcm.channels));
  le::Append<4>(out, static_cast<std::uint64_t>(pcm.sampleRate));
  le::Append<4>(out, static_cast<std::uint64_t>(pcm.sampleRate * blockAlign));
  le::Append<2>(out, static_cast<std::uint64_t>(blockAlign));
  le::Append<2>(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  le::Append<4>(out, dataSize);
  // A sample of -2 is written as FE FF, and the cast in DecodeWav turns it back into -2.
  for (std::int16_t sample : pcm.samples) le::Append<2>(out, static_cast<std::uint16_t>(sample));
  return out;
}

Result<PcmData> DecodeWav(std::span<const std::uint8_t> bytes) {
  auto layout = ParseWavLayout(bytes, bytes.size());
  if (!layout) return Failure{layout.Message()};
  if (layout->formatTag != kPcmTag || layout->bitsPerSample != 16 || layout->channels > 2)
    return Failure{"only 16-bit PCM, mono or stereo, is read (this file has format " +
                   std::to_string(layout->formatTag) + ", " + std::to_string(layout->bitsPerSample) + " bits, " +
                   std::to_string(layout->channels) + " channels)"};
  // The read loop below steps 2 bytes per sample, so padded frames would shift the samples after
  // them.
  if (layout->blockAlign != 2 * layout->channels)
    return Failure{"the format chunk's frame size (" + std::to_string(layout->blockAlign) +
                   ") is not 2 bytes for each of the " + std::to_string(layout->channels) + " channels"};
  PcmData pcm;
  pcm.sampleRate = layout->sampleRate;
  pcm.channels = layout->channels;
  // An incomplete last frame is dropped: 10 bytes of stereo give 2 frames, so 4 samples.
  const std::size_t frames = layout->dataSize / static_cast<std::size_t>(layout->blockAlign);
  pcm.samples.resize(frames * static_cast<std::size_t>(pcm.channels));
  // The whole file was passed as the head, so ParseWavLayout has already checked that these reads
  // stay inside it.
  for (std::size_t i = 0; i < pcm.samples.size(); ++i)
    pcm.samples[i] = static_cast<std::int16_t>(le::Read<2>(bytes, layout->dataOffset + 2 * i));
  return pcm;
}

Status WriteWavFile(const std::filesystem::path& path, const PcmData& pcm) {
  const std::vector<std::uint8_t> bytes = EncodeWav(pcm);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the check after it also catches a full disk; a
  // failed open shows up there too.
  file.close();
  if (!file) return Failure{"couldn't write " + path.string()};
  return Done{};
}

Result<PcmData> ReadWavFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Failure{"couldn't open " + path.string()};
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  auto pcm = DecodeWav(bytes);
  if (!pcm) return Failure{path.string() + ": " + pcm.Message()};
  return pcm;
}

}  // namespace qe
