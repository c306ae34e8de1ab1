/*
 * Checks reading sound files and finding them by name, mostly with files built byte by byte in
 * memory. The helpers assemble Ogg pages with Vorbis or Opus headers, while EncodeWav supplies WAV
 * bytes that tests then damage at fixed header offsets. The WAV tests decode those bytes directly;
 * the library and file info tests save them to a temporary folder first. Expected lengths follow
 * from the frame counts or positions written into the files, so changing a number in a file means
 * changing the length expected from it.
 */
#include "engine/audio/clip_library.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/clip_file_info.h"
#include "engine/audio/little_endian.h"
#include "engine/audio/wav.h"
#include "engine/core/log.h"
#include "engine/storage/temp_folder.h"
#include "test_clips.h"

namespace qe {
namespace {

namespace le = little_endian;
using testing::TempFolder;
using testing::Tone;

using Bytes = std::vector<std::uint8_t>;

// Builds the string from a byte range, which keeps the zero bytes that a C string would end at.
void Save(const std::filesystem::path& path, const Bytes& bytes) {
  testing::WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

// One Ogg page (the checksum is left at zero: lengths don't need it).
Bytes OggPage(std::uint64_t granule, std::uint32_t serial, const Bytes& body) {
  Bytes page{'O', 'g', 'g', 'S', 0, 0};
  // The granule position counts samples up to the end of this page; the last one in a stream gives
  // its length.
  le::Append<8>(page, granule);
  le::Append<4>(page, serial);
  le::Append<4>(page, 0);  // sequence
  le::Append<4>(page, 0);  // checksum
  // One segment, its size in a single byte. The body must stay below 255 bytes, since 255 means
  // that the packet continues in another segment.
  page.push_back(1);
  page.push_back(static_cast<std::uint8_t>(body.size()));
  page.insert(page.end(), body.begin(), body.end());
  return page;
}

Bytes VorbisIdentification(int channels, int rate) {
  Bytes body{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, static_cast<std::uint8_t>(channels)};
  le::Append<4>(body, static_cast<std::uint64_t>(rate));
  // The rest of the 30-byte packet (bit rates, block sizes, framing) stays zero; only the channels
  // and rate matter to these tests.
  body.resize(30, 0);
  return body;
}

Bytes OpusHead(int channels, int preSkip) {
  Bytes body{'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, static_cast<std::uint8_t>(channels)};
  // The pre-skip is the number of samples a decoder drops at the start, so it has to come off the
  // final position when the length is worked out.
  le::Append<2>(body, static_cast<std::uint64_t>(preSkip));
  le::Append<4>(body, 44100);  // the input's rate, which positions don't use
  body.resize(19, 0);
  return body;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(WavTest, EncodesAndDecodesSixteenBitClips) {
  // Stereo is included because its samples are interleaved, so a mix-up of frames and samples
  // would show there and not in mono.
  for (int channels : {1, 2}) {
    const PcmData pcm = Tone(0.01, 440, 22050, channels);
    auto decoded = DecodeWav(EncodeWav(pcm));
    ASSERT_TRUE(decoded) << decoded.Message();
    EXPECT_EQ(decoded->sampleRate, 22050);
    EXPECT_EQ(decoded->channels, channels);
    EXPECT_EQ(decoded->samples, pcm.samples);
  }
}

TEST(WavTest, ReadsChunksBeforeTheSamplesAndRefusesOtherFormats) {
  Bytes wav = EncodeWav(Tone(0.01));
  // A LIST chunk of odd size (padded) between the format and the samples.
  const Bytes list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Offset 36 is where the sample chunk starts: 12 bytes of RIFF header and 24 of format chunk
  // come before it. The list declares 3 bytes and takes 4, so a reader that ignores the padding
  // misses the next chunk.
  wav.insert(wav.begin() + 36, list.begin(), list.end());
  const auto decoded = DecodeWav(wav);
  ASSERT_TRUE(decoded) << decoded.Message();

  // The format chunk lies before the inserted list, so its offsets haven't moved.
  wav[34] = 8;  // bits per sample
  const auto eightBits = DecodeWav(wav);
  EXPECT_FALSE(eightBits);
  EXPECT_NE(eightBits.Message().find("only 16-bit PCM"), std::string::npos) << eightBits.Message();
  const auto cut = DecodeWav(Bytes{'R', 'I', 'F', 'F'});
  EXPECT_FALSE(cut);
  EXPECT_EQ(cut.Message(), "not a RIFF WAVE file");
}

// A frame size that doesn't fit the samples' format would read samples beyond the file's bytes.
TEST(WavTest, AFrameSizeThatDoesntFitTheSamplesIsRefused) {
  Bytes wav = EncodeWav(Tone(0.01, 440, 8000, 2));
  // Offset 32 holds the frame size, which should be 4 here: 2 bytes for each of 2 channels.
  wav[32] = 1;  // one byte a frame, for two 16-bit channels
  const auto decoded = DecodeWav(wav);
  EXPECT_FALSE(decoded);
  EXPECT_EQ(decoded.Message(), "the format chunk's frame size (1) is not 2 bytes for each of the 2 channels");
}

TEST(WavTest, SamplesCutShortAreRefusedNotPlayedInPart) {
  const Bytes wav = EncodeWav(Tone(0.01, 440, 8000));  // 80 frames: 160 bytes of samples after a 44-byte header
  // Drops 10 of the 160 sample bytes while the header still declares them all, which leaves the
  // 150 the message reports.
  const Bytes cut(wav.begin(), wav.end() - 10);
  const auto decoded = DecodeWav(cut);
  EXPECT_FALSE(decoded);
  EXPECT_EQ(decoded.Message(), "the file is cut short: its samples should take 160 bytes, it holds 150");
}

class ClipLibraryTest : public ::testing::Test {
 protected:
  TempFolder folder;
  ClipLibrary library;
};

TEST_F(ClipLibraryTest, FindsClipFilesByNameWithTheirLength) {
  Save(folder / "beep.wav", EncodeWav(Tone(0.8, 440, 22050, 2)));
  // Only the third page sets the length: 33075 / 22050 is 1.5 s. The second has a position of all
  // ones, which in Ogg means that no packet ends on the page, and the fourth has another serial
  // number, so it belongs to a different stream.
  Save(folder / "hum.ogg", Concat({OggPage(0, 7, VorbisIdentification(1, 22050)), OggPage(~0ull, 7, Bytes(40, 9)),
                                   OggPage(33075, 7, Bytes(40, 9)), OggPage(999999, 8, Bytes(10, 1))}));
  // Opus positions count at 48000 a second whatever the input's rate: (96312 - 312) / 48000 is 2
  // s.
  Save(folder / "voice.ogg", Concat({OggPage(0, 3, OpusHead(2, 312)), OggPage(96312, 3, Bytes(20, 5))}));
  library.AddFolder(folder.Path());

  struct Case {
    const char* name;
    double seconds;
    int channels;
    int frequency;
  };
  for (const Case& c : {Case{"beep", 0.8, 2, 22050}, Case{"hum", 1.5, 1, 22050}, Case{"voice", 2.0, 2, 48000}}) {
    SCOPED_TRACE(c.name);
    AudioClipRef clip = library.Get(c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), c.name);
    EXPECT_NEAR(clip->Length(), c.seconds, 1e-9);
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->Frequency(), c.frequency);
    // A clip found as a file carries its path and figures but no decoded samples.
    EXPECT_EQ(clip->Samples(), nullptr);
    EXPECT_EQ(clip->Path().parent_path(), folder.Path());
    EXPECT_EQ(library.Get(c.name), clip) << "found once, then shared";
  }
  EXPECT_EQ(library.Names(), (std::vector<std::string>{"beep", "hum", "voice"}));
}

TEST_F(ClipLibraryTest, UnknownOrUnsafeNamesYieldNullAndAreLoggedOnce) {
  // This file lies just outside the library's folder, so "../secret" would find it if names were
  // simply joined to the path.
  Save(folder / "secret.wav", EncodeWav(Tone(0.1)));
  std::filesystem::create_directory(folder / "clips");
  library.AddFolder(folder / "clips");
  LogCapture log;
  // Five lookups but four log lines, because "missing" is asked for twice. Has must not add a line
  // either.
  for (const char* name : {"missing", "missing", "../secret", "", ".hidden"})
    EXPECT_EQ(library.Get(name), nullptr) << name;
  EXPECT_FALSE(library.Has("missing"));
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Audio clip 'missing' not found", "Audio clip '../secret' not found",
                                                   "Audio clip '' not found", "Audio clip '.hidden' not found"}));
}

TEST_F(ClipLibraryTest, UnreadableFileIsReportedWithItsPath) {
  // The RIFF and WAVE marks are in place but no valid chunk follows, so the file is found by name
  // and fails only when read.
  testing::WriteFile(folder / "broken.wav", "RIFF....WAVEjunk");
  library.AddFolder(folder.Path());
  LogCapture log;
  EXPECT_EQ(library.Get("broken"), nullptr);
  // The failure is remembered, so the second lookup logs nothing more.
  EXPECT_EQ(library.Get("broken"), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find((folder / "broken.wav").string()), std::string::npos) << log.Lines()[0];
}

TEST_F(ClipLibraryTest, EarlierFoldersAndClipsMadeInCodeComeFirst) {
  std::filesystem::create_directories(folder / "a");
  std::filesystem::create_directories(folder / "b");
  Save(folder / "a" / "tone.wav", EncodeWav(Tone(0.1)));
  Save(folder / "b" / "tone.wav", EncodeWav(Tone(0.2)));
  Save(folder / "b" / "only-b.wav", EncodeWav(Tone(0.3)));
  library.AddFolder(folder / "a");
  EXPECT_EQ(library.Get("only-b"), nullptr);
  library.AddFolder(folder / "b");  // a name missed before may be found now
  ASSERT_NE(library.Get("only-b"), nullptr);
  // Both folders hold a "tone"; 0.1 s shows that the one from the folder added first was taken,
  // not the 0.2 s one.
  EXPECT_NEAR(library.Get("tone")->Length(), 0.1, 1e-9);

  // The library has already handed out the file's clip under this name, and the added one must
  // still take its place.
  library.Add(testing::ToneClip("tone", 0.4));
  EXPECT_NEAR(library.Get("tone")->Length(), 0.4, 1e-9);
  // Unlike clips found in folders, one made in code has its samples in memory.
  EXPECT_NE(library.Get("tone")->Samples(), nullptr);
}

TEST(ClipFileInfoTest, ReadsTheLengthOfAnyWavWithoutItsSamples) {
  TempFolder folder;
  Bytes wav = EncodeWav(Tone(0.5, 440, 8000));  // 4000 frames of 2 bytes
  // Offset 22 is the channel count, 32 the frame size and 34 the bits per sample. At 8000 frames a
  // second, the 4000 frames still make 0.5 s. DecodeWav refuses 8-bit samples, but the length can
  // be read without decoding them.
  wav[22] = 2;                                  // say stereo 8-bit: the same bytes hold 4000 frames of 2 bytes
  wav[32] = 2;
  wav[34] = 8;
  Save(folder / "odd.wav", wav);
  auto info = ReadClipFileInfo(folder / "odd.wav");
  ASSERT_TRUE(info) << info.Message();
  EXPECT_NEAR(info->seconds, 0.5, 1e-9);
  EXPECT_EQ(info->channels, 2);

  EXPECT_FALSE(ReadClipFileInfo(folder / "none.wav"));
  for (const char* empty : {"empty.wav", "empty.ogg"}) {
    Save(folder / empty, {});
    EXPECT_EQ(ReadClipFileInfo(folder / empty).Message(), (folder / empty).string() + ": the file is empty");
  }
  // WAV bytes under an .ogg name: the extension decides which reader is used, and the content
  // doesn't override it.
  Save(folder / "riff.ogg", wav);
  EXPECT_EQ(ReadClipFileInfo(folder / "riff.ogg").Message(), (folder / "riff.ogg").string() + ": not an Ogg file");
  // A well-formed Ogg page whose packet starts with neither codec's mark, so the failure comes
  // from the codec check and not from the page.
  Save(folder / "text.ogg", Concat({OggPage(0, 1, Bytes{'t', 'e', 'x', 't'})}));
  const auto text = ReadClipFileInfo(folder / "text.ogg");
  EXPECT_FALSE(text);
  EXPECT_EQ(text.Message(), (folder / "text.ogg").string() + ": the Ogg stream is neither Vorbis nor Opus");
}

}  // namespace
}  // namespace qe
