/*
 * Works out a clip's length from a small part of the file. The start tells the format, channels
 * and rate; for Ogg, the end is read as well, because the length follows from the last page's
 * sample position. Inner functions return bare reasons, and ReadClipFileInfo puts the path in
 * front.
 */
#include "engine/audio/clip_file_info.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/little_endian.h"
#include "engine/audio/wav.h"

namespace qe {
namespace {

namespace le = little_endian;

constexpr std::size_t kHeadBytes = 64 * 1024;
constexpr std::size_t kTailBytes = 64 * 1024;  // an Ogg page is at most 65307 bytes
constexpr std::size_t kOggPageHeader = 27;
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};
constexpr int kOpusRate = 48000;

std::vector<std::uint8_t> ReadRange(std::ifstream& file, std::size_t offset, std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  // A read that came up short leaves the stream failed, and seeking would then do nothing.
  file.clear();
  file.seekg(static_cast<std::streamoff>(offset));
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  // Shrinks to what was really read, so callers can trust the size for their bounds checks.
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
  return bytes;
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t offset, std::string_view text) {
  // The bounds test must come first, as it keeps the iterator inside the span.
  return offset + text.size() <= bytes.size() &&
         std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

struct OggStream {
  std::uint64_t serial = 0;
  int channels = 0;
  int sampleRate = 0;  // of the granule positions
  std::uint64_t preSkip = 0;
};

// The page header's last byte counts the entries of the segment table that follows, and the packet
// starts after the table. With one segment the body is at 27 + 1 = 28, so a Vorbis channel count
// is at byte 39 and its rate at bytes 40 to 43.
Result<OggStream> ParseFirstOggPage(std::span<const std::uint8_t> head) {
  if (head.size() < kOggPageHeader || head[kOggPageHeader - 1] == 0) return Failure{"the first Ogg page is cut short"};
  OggStream stream;
  stream.serial = le::Read<4>(head, 14);
  const std::size_t body = kOggPageHeader + head[kOggPageHeader - 1];
  if (StartsWith(head, body, "\x01vorbis") && body + 16 <= head.size()) {
    stream.channels = head[body + 11];
    stream.sampleRate = static_cast<int>(le::Read<4>(head, body + 12));
  } else if (StartsWith(head, body, "OpusHead") && body + 16 <= head.size()) {
    stream.channels = head[body + 9];
    stream.preSkip = le::Read<2>(head, body + 10);
    stream.sampleRate = kOpusRate;  // Opus positions count 48 kHz samples whatever the input rate
  } else {
    return Failure{"the Ogg stream is neither Vorbis nor Opus"};
  }
  if (stream.channels <= 0 || stream.sampleRate <= 0) return Failure{"the Ogg stream header has no channels or rate"};
  return stream;
}

// The granule position of the last page of `serial` that ends a packet.
std::optional<std::uint64_t> LastGranule(std::span<const std::uint8_t> tail, std::uint64_t serial) {
  // Walks backwards from the last offset where a whole header fits: for 100 bytes `i` starts at 74
  // and is lowered to 73 before use, and 73 + 27 = 100. A shorter tail than one header skips the
  // loop.
  for (std::size_t i = tail.size() >= kOggPageHeader ? tail.size() - kOggPageHeader + 1 : 0; i-- > 0;) {
    // "OggS" can turn up inside packet data or on another stream's page; the serial check filters
    // out such matches.
    if (!StartsWith(tail, i, "OggS") || le::Read<4>(tail, i + 14) != serial) continue;
    // All bits set marks a page on which no packet ends, so the search goes on to an earlier one.
    const std::uint64_t granule = le::Read<8>(tail, i + 6);
    if (granule != kNoGranule) return granule;
  }
  return std::nullopt;
}

Result<ClipFileInfo> ReadOggInfo(std::ifstream& file, std::size_t size, std::span<const std::uint8_t> head) {
  const auto stream = ParseFirstOggPage(head);
  if (!stream) return Failure{stream.Message()};
  // The tail is larger than the largest page: a 100000-byte file is read from 34464 on.
  const std::size_t tailStart = size > kTailBytes ? size - kTailBytes : 0;
  auto granule = LastGranule(ReadRange(file, tailStart, size - tailStart), stream->serial);
  if (!granule) return Failure{"no Ogg page gives the length"};
  // The pre-skip samples are not heard. A position of 96312 with a pre-skip of 312 leaves 96000
  // samples, 2 seconds at 48 kHz; the comparison prevents an unsigned wrap-around.
  const std::uint64_t samples = *granule > stream->preSkip ? *granule - stream->preSkip : 0;
  return ClipFileInfo{static_cast<double>(samples) / stream->sampleRate, stream->channels, stream->sampleRate};
}

Result<ClipFileInfo> ReadHeadInfo(std::ifstream& file, std::size_t size, std::span<const std::uint8_t> head,
                                  const std::filesystem::path& path) {
  if (StartsWith(head, 0, "OggS")) return ReadOggInfo(file, size, head);
  // Contents decide first; the extension only gives a clearer message than the WAV parser would.
  if (path.extension() == ".ogg") return Failure{"not an Ogg file"};
  // The full size goes along because `head` may hold just the first 64 KiB.
  const auto layout = ParseWavLayout(head, size);
  if (!layout) return Failure{layout.Message()};
  return ClipFileInfo{layout->GetSeconds(), layout->channels, layout->sampleRate};
}

}  // namespace

Result<ClipFileInfo> ReadClipFileInfo(const std::filesystem::path& path) {
  // Opened at the end, so that tellg gives the file's size.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return Failure{path.string() + ": couldn't open the file"};
  const auto size = static_cast<std::size_t>(file.tellg());
  if (size == 0) return Failure{path.string() + ": the file is empty"};
  const std::vector<std::uint8_t> head = ReadRange(file, 0, std::min(size, kHeadBytes));
  const Result<ClipFileInfo> info = ReadHeadInfo(file, size, head, path);
  if (!info) return Failure{path.string() + ": " + info.Message()};
  return *info;
}

}  // namespace qe
