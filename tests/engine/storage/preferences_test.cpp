/*
 * Exercises the preferences store directly, without an engine, by writing through one Preferences
 * object and reading through a fresh one on the same folder, as a restarted game would. Values
 * live in memory until Save or the destructor writes them to a temporary file that is then renamed
 * over prefs.json. The later tests damage or block these files: an unusable store is set aside and
 * replaced by an empty one, an interrupted write leaves a complete old or new file, and a failed
 * write keeps the values for another try. Scopes matter throughout, because closing a store also
 * saves it.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "temp_folder.h"

namespace qe {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// Comparing bits tells -0.0 from 0.0 and lets a NaN equal itself, neither of which == does.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

class PreferencesTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder / Preferences::kFileName; }
  std::filesystem::path Aside() const { return folder / "prefs.json.corrupt"; }
  std::filesystem::path Temporary() const { return folder / "prefs.json.tmp"; }

  // GoogleTest builds a new fixture for each test, so every test starts with its own folder.
  TempFolder folder;
};

TEST_F(PreferencesTest, EveryTypeReadsBackExactlyAfterARestart) {
  const std::vector<std::int64_t> ints = {0,
                                          1,
                                          -1,
                                          3,
                                          std::int64_t{1} << 40,
                                          std::numeric_limits<std::int64_t>::max(),
                                          std::numeric_limits<std::int64_t>::min()};
  // Besides ordinary values the list holds both zeros, the smallest normal and denormal numbers,
  // both infinities and two NaNs with different bits, which a plain decimal number in JSON
  // couldn't all carry.
  std::vector<float> floats = {0.0f,
                               -0.0f,
                               0.1f,
                               0.8f,
                               -123.456f,
                               1e-30f,
                               std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::max(),
                               -std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               std::bit_cast<float>(0x7fc12345u),
                               std::bit_cast<float>(0xffc00001u)};
  // The fixed seed gives the same 2000 bit patterns on every run, so a failure can be repeated.
  std::mt19937 random(2024);
  for (int i = 0; i < 2000; ++i) floats.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
  // The text with a NUL inside is given its length, 10, because building it from the literal alone
  // would stop after "nul".
  const std::vector<std::string> texts = {"",
                                          "plain",
                                          "quote \" and backslash \\",
                                          "new\nline\ttab\r",
                                          std::string("nul\0inside", 10),
                                          "Léa 🦊 日本語 ไทย हिन्दी",
                                          "{\"json\": 1}"};
  {
    Preferences prefs(folder.Path());
    for (std::size_t i = 0; i < ints.size(); ++i) prefs.SetInt("int " + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) prefs.SetFloat("float " + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      prefs.SetString("text " + std::to_string(i), texts[i]);
      // Each text also serves as a key, so keys go through the same escaping as values, the empty
      // key included.
      prefs.SetString(texts[i], "key " + std::to_string(i));
    }
    ASSERT_TRUE(prefs.Save());
  }
  LogCapture log;
  Preferences reopened(folder.Path());
  EXPECT_TRUE(log.Lines().empty());
  // The fallback 7 is not among the stored numbers, so a lost key can't pass for a stored one.
  for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(reopened.GetInt("int " + std::to_string(i), 7), ints[i]);
  for (std::size_t i = 0; i < floats.size(); ++i)
    EXPECT_EQ(Bits(reopened.GetFloat("float " + std::to_string(i), 7)), Bits(floats[i])) << "float " << i;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(reopened.GetString("text " + std::to_string(i), "?"), texts[i]);
    EXPECT_EQ(reopened.GetString(texts[i], "?"), "key " + std::to_string(i));
  }
}

TEST_F(PreferencesTest, AKeyReadWithAnotherTypeGivesTheFallbackAndASetReplacesTheType) {
  Preferences prefs(folder.Path());
  prefs.SetInt("count", 5);
  prefs.SetFloat("volume", 0.5f);
  prefs.SetString("name", "7");
  // Nothing is converted between types: the stored int 5 is not read as 5.0, nor the 0.5 as 0. The
  // odd fallbacks show that the value came from the caller.
  EXPECT_EQ(prefs.GetFloat("count", -9.5f), -9.5f);
  EXPECT_EQ(prefs.GetString("count", "fallback"), "fallback");
  EXPECT_EQ(prefs.GetInt("volume", -9), -9);
  EXPECT_EQ(prefs.GetString("volume", "fallback"), "fallback");
  EXPECT_EQ(prefs.GetInt("name", -9), -9);  // a text that looks like a number is still a text
  EXPECT_EQ(prefs.GetFloat("name", -9.5f), -9.5f);
  EXPECT_EQ(prefs.GetInt("missing", -9), -9);
  EXPECT_EQ(prefs.GetFloat("missing", -9.5f), -9.5f);
  EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
  // A key holds one value of one type, so the text pushes out the int instead of standing beside
  // it.
  prefs.SetString("count", "five");
  EXPECT_EQ(prefs.GetInt("count", -1), -1);
  ASSERT_TRUE(prefs.Save());
  Preferences reopened(folder.Path());
  EXPECT_EQ(reopened.GetString("count"), "five");
  EXPECT_EQ(reopened.GetInt("count", -1), -1);
  EXPECT_EQ(reopened.GetFloat("volume", -1), 0.5f);
}

TEST_F(PreferencesTest, DeletedKeysStayDeletedAfterARestart) {
  {
    Preferences prefs(folder.Path());
    prefs.SetInt("a", 1);
    // An empty text is still a value, so HasKey must find it.
    prefs.SetString("b", "");
    prefs.SetFloat("c", 2);
    EXPECT_TRUE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("d"));
    prefs.DeleteKey("a");
    // Deleting a key that doesn't exist is allowed and does nothing.
    prefs.DeleteKey("d");
    EXPECT_FALSE(prefs.HasKey("a"));
    ASSERT_TRUE(prefs.Save());
  }
  {
    Preferences prefs(folder.Path());
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("b"));
    EXPECT_TRUE(prefs.HasKey("c"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
    ASSERT_TRUE(prefs.Save());
  }
  Preferences prefs(folder.Path());
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_FALSE(prefs.HasKey("c"));
}

TEST_F(PreferencesTest, OnlyChangesAreWritten) {
  Preferences prefs(folder.Path());
  // With nothing to write Save still reports success, and it doesn't create a file.
  EXPECT_TRUE(prefs.Save());
  EXPECT_FALSE(std::filesystem::exists(File()));
  prefs.SetInt("a", 1);
  prefs.SetFloat("zero", 0.0f);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(prefs.WriteCount(), 1);
  // Setting a key to the value it already has is no change, and neither is deleting an absent key,
  // so the write count stays at 1.
  prefs.SetInt("a", 1);
  prefs.SetFloat("zero", 0.0f);
  prefs.DeleteKey("absent");
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(prefs.WriteCount(), 1);
  prefs.SetFloat("zero", -0.0f);  // another value, though it compares equal
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(prefs.WriteCount(), 2);
}

TEST_F(PreferencesTest, DestructionSavesWhatWasNotSaved) {
  // The temporary object dies at the end of this statement, and its destructor saves. The next
  // line therefore opens a finished file.
  Preferences(folder.Path()).SetString("name", "Zoé");
  EXPECT_EQ(Preferences(folder.Path()).GetString("name"), "Zoé");
}

TEST_F(PreferencesTest, KeysAndTextsThatAreNotUtf8AreRefused) {
  LogCapture log;
  Preferences prefs(folder.Path());
  // The byte ff can't occur in UTF-8, and c3 must be followed by a continuation byte, which a
  // space is not. The first call fails on its key, the second on its text.
  prefs.SetInt("bad \xff key", 1);
  prefs.SetString("key", "bad \xc3 text");
  EXPECT_FALSE(prefs.HasKey("bad \xff key"));
  EXPECT_FALSE(prefs.HasKey("key"));
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("not valid UTF-8"));
  // A refused call leaves the store unchanged, so Save succeeds without writing.
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(prefs.WriteCount(), 0);
}

TEST_F(PreferencesTest, TheFolderIsCreatedWhenMissing) {
  const auto nested = folder / "a" / "b";
  Preferences prefs(nested);
  // The constructor already creates the folder, missing parents included, before anything is
  // saved.
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  prefs.SetInt("x", 1);
  ASSERT_TRUE(prefs.Save());
  EXPECT_TRUE(std::filesystem::is_regular_file(nested / "prefs.json"));
}

TEST_F(PreferencesTest, AFileInTheDocumentedFormatLoads) {
  // Each value is an object whose single member names its type. A float may be written as a
  // decimal, as a whole number, or as eight hex digits giving its bits, which is how infinity is
  // kept.
  WriteFile(File(), R"({
    "version": 1,
    "values": {
      "music_volume": {"float": 0.8},
      "whole_float": {"float": 2},
      "infinite": {"float": "7f800000"},
      "rating_score": {"int": -9223372036854775808},
      "player_name": {"text": "L\u00e9a"}
    }
  })");
  LogCapture log;
  Preferences prefs(folder.Path());
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(prefs.GetFloat("music_volume"), 0.8f);
  EXPECT_EQ(prefs.GetFloat("whole_float"), 2.0f);
  EXPECT_EQ(prefs.GetFloat("infinite"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(prefs.GetInt("rating_score"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(prefs.GetString("player_name"), "Léa");
}

struct CorruptCase {
  const char* name;
  std::string contents;
  // A part of the logged line, enough to show which check refused the contents.
  const char* reason;
};

// GoogleTest finds this by the argument's type and prints the name with a failing case, instead of
// the struct's raw bytes.
void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.name; }

class CorruptFileTest : public PreferencesTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, IsReportedKeptAsideAndReplacedByAnEmptyStore) {
  const CorruptCase& c = GetParam();
  WriteFile(File(), c.contents);
  // An earlier corrupt file already holds the name used for setting aside. The newer one must
  // replace it, which the comparison of contents below confirms.
  WriteFile(Aside(), "an older corrupt file");
  LogCapture log;
  {
    Preferences prefs(folder.Path());
    // This has to be an ASSERT, since the next line indexes the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string line = log.Lines()[0];
    EXPECT_NE(line.find(File().string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    EXPECT_NE(line.find("kept it aside as prefs.json.corrupt"), std::string::npos) << line;
    EXPECT_EQ(ReadFile(Aside()), c.contents);
    // The bad file is moved, not copied, so its name is free for the new store.
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_FALSE(prefs.HasKey("a"));
    prefs.SetInt("a", 2);
    ASSERT_TRUE(prefs.Save());
  }
  // Clearing the log leaves the last check to judge the reopening alone.
  log.Clear();
  EXPECT_EQ(Preferences(folder.Path()).GetInt("a"), 2);
  EXPECT_TRUE(log.Lines().empty());
}

// The cases go from the outside in: the JSON itself, the top-level object, its version and values,
// then single entries. One bad entry condemns the whole file. The number limits differ by type:
// 9223372036854775808 is one above the largest 64-bit int, 1e300 fits a double but not a float,
// and -1e999 is beyond a double, so it is reported as invalid JSON before its type is looked at.
INSTANTIATE_TEST_SUITE_P(
    Preferences, CorruptFileTest,
    ::testing::Values(
        CorruptCase{"Empty", "", "not valid JSON"},
        CorruptCase{"CutShort", R"({"version": 1, "values": {"a": {"int": 1)", "not valid JSON"},
        CorruptCase{"NotUtf8", "{\"version\": 1, \"values\": {\"\xff\": {\"int\": 1}}}", "not valid JSON"},
        CorruptCase{"NotAnObject", R"([1, 2])", "not a JSON object"},
        CorruptCase{"NoVersion", R"({"values": {}})", "\"version\" is missing"},
        CorruptCase{"NewerVersion", R"({"version": 2, "values": {}})", "\"version\" is 2"},
        CorruptCase{"NoValues", R"({"version": 1})", "\"values\" is missing"},
        CorruptCase{"UntypedValue", R"({"version": 1, "values": {"a": 1}})", "\"a\" is not an object"},
        CorruptCase{"TwoTypes", R"({"version": 1, "values": {"a": {"int": 1, "text": "1"}}})",
                    "\"a\" is not an object"},
        CorruptCase{"UnknownType", R"({"version": 1, "values": {"a": {"bool": true}}})", "unknown type \"bool\""},
        CorruptCase{"IntAsText", R"({"version": 1, "values": {"a": {"int": "1"}}})", "\"a\" is not a whole number"},
        CorruptCase{"IntWithFraction", R"({"version": 1, "values": {"a": {"int": 1.5}}})", "not a whole number"},
        CorruptCase{"IntTooLarge", R"({"version": 1, "values": {"a": {"int": 9223372036854775808}}})",
                    "not a whole number"},
        CorruptCase{"FloatTooLarge", R"({"version": 1, "values": {"a": {"float": 1e300}}})",
                    "not a number in the float"},
        CorruptCase{"NumberBeyondDouble", R"({"version": 1, "values": {"a": {"float": -1e999}}})",
                    "not valid JSON (a number beyond"},
        CorruptCase{"FloatBadBits", R"({"version": 1, "values": {"a": {"float": "7f80000g"}}})",
                    "not a number in the float"},
        CorruptCase{"FloatShortBits", R"({"version": 1, "values": {"a": {"float": "7f8"}}})",
                    "not a number in the float"},
        CorruptCase{"TextAsNumber", R"({"version": 1, "values": {"a": {"text": 3}}})", "\"a\" is not a text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, AnUnreadableFileIsReportedAndKeptAside) {
  // A directory under the store's name can't be read as a file, whatever the permissions of the
  // user running the test.
  std::filesystem::create_directory(File());
  LogCapture log;
  Preferences prefs(folder.Path());
  EXPECT_TRUE(log.Contains("couldn't be read"));
  EXPECT_TRUE(std::filesystem::is_directory(Aside()));
  prefs.SetInt("a", 1);
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(folder.Path()).GetInt("a"), 1);
}

// What stands in the store's place may not be a file at all, or far too large to be the game's; it
// is refused without waiting on it or reading it, and set aside like a corrupt file.
struct NotAStoreCase {
  const char* name;
  // Puts the obstacle at the store's path. A plain function pointer is enough because the lambdas
  // below capture nothing.
  void (*make)(const std::filesystem::path& file);
  const char* reason;
};

void PrintTo(const NotAStoreCase& c, std::ostream* out) { *out << c.name; }

class NotAStoreTest : public PreferencesTest, public ::testing::WithParamInterface<NotAStoreCase> {};

TEST_P(NotAStoreTest, IsRefusedUnreadAndSetAside) {
  GetParam().make(File());
  LogCapture log;
  Preferences prefs(folder.Path());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find(GetParam().reason), std::string::npos) << log.Lines()[0];
  // symlink_status looks at the link itself, so the check is about what was moved aside and not
  // about the device a link points to.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(Aside())));
  prefs.SetInt("a", 1);
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(folder.Path()).GetInt("a"), 1);
}

// Opening a FIFO to read would wait for a writer, and /dev/zero has no end, so a store that simply
// opened and read its path would hang here.
INSTANTIATE_TEST_SUITE_P(
    Preferences, NotAStoreTest,
    ::testing::Values(
        NotAStoreCase{"Fifo", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
                      "not a regular file"},
        NotAStoreCase{"LinkToEndlessDevice",
                      [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); },
                      "not a regular file"},
        NotAStoreCase{"TooLarge",
                      [](const std::filesystem::path& file) {
                        // This is well-formed apart from its size: the text alone fills
                        // kMaxFileBytes, and the JSON around it pushes the file over the limit.
                        std::ofstream(file) << R"({"version": 1, "values": {"a": {"text": ")"
                                            << std::string(Preferences::kMaxFileBytes, 'x') << "\"}}}";
                      },
                      "larger than"}),
    [](const auto& info) { return std::string(info.param.name); });

class CrashTest : public PreferencesTest, public ::testing::WithParamInterface<WriteStep> {};

// Save stops after the given step and reports failure, even when the rename has already happened.
// From then on the object writes nothing, its destructor included, so the score of 3 must not turn
// up after the restart.
TEST_P(CrashTest, LeavesTheOldOrTheNewCompleteFile) {
  {
    Preferences prefs(folder.Path());
    prefs.SetInt("score", 1);
    prefs.SetString("name", "old");
    ASSERT_TRUE(prefs.Save());
  }
  const std::string oldFile = ReadFile(File());
  {
    Preferences prefs(folder.Path());
    prefs.SetInt("score", 2);
    prefs.SetString("name", "new");
    prefs.SimulateCrashAfter(GetParam());
    EXPECT_FALSE(prefs.Save());
    prefs.SetInt("score", 3);  // the process is gone: nothing more reaches the disk
    EXPECT_FALSE(prefs.Save());
  }
  // The rename is the moment the new contents take effect. After either earlier step prefs.json is
  // still the old file, byte for byte, with the temporary lying beside it.
  const bool renamed = GetParam() == WriteStep::Renamed;
  if (!renamed) {
    EXPECT_EQ(ReadFile(File()), oldFile);
    EXPECT_TRUE(std::filesystem::exists(Temporary()));
  }
  LogCapture log;
  Preferences restarted(folder.Path());
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(restarted.GetInt("score"), renamed ? 2 : 1);
  EXPECT_EQ(restarted.GetString("name"), renamed ? "new" : "old");

  // The next ordinary save has to cope with a leftover temporary and leave none behind.
  restarted.SetInt("score", 4);
  ASSERT_TRUE(restarted.Save());
  EXPECT_FALSE(std::filesystem::exists(Temporary()));
  EXPECT_EQ(Preferences(folder.Path()).GetInt("score"), 4);
}

INSTANTIATE_TEST_SUITE_P(Preferences, CrashTest,
                         ::testing::Values(WriteStep::TemporaryWritten, WriteStep::TemporarySynced, WriteStep::Renamed),
                         [](const auto& info) {
                           switch (info.param) {
                             case WriteStep::TemporaryWritten:
                               return "AfterTheTemporaryIsWritten";
                             case WriteStep::TemporarySynced:
                               return "AfterTheTemporaryIsSynced";
                             case WriteStep::Renamed:
                               return "AfterTheRename";
                           }
                           // Reached just for a value outside the three steps above; the other
                           // returns supply the test names.
                           return "";
                         });

TEST_F(PreferencesTest, AStaleTemporaryIsIgnoredAndReplaced) {
  {
    Preferences prefs(folder.Path());
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
  }
  // The leftover holds 99 for "a" and is cut off, so reading 1 without trouble shows that the
  // temporary is not consulted on opening.
  WriteFile(Temporary(), "{\"version\": 1, \"values\": {\"a\": {\"int\": 99}}, and then the power went");
  Preferences prefs(folder.Path());
  EXPECT_EQ(prefs.GetInt("a"), 1);
  prefs.SetInt("b", 2);
  ASSERT_TRUE(prefs.Save());
  EXPECT_FALSE(std::filesystem::exists(Temporary()));
  Preferences reopened(folder.Path());
  EXPECT_EQ(reopened.GetInt("a"), 1);
  EXPECT_EQ(reopened.GetInt("b"), 2);
}

// A way to make the writes into a data folder fail, and to undo it.
struct WriteFailure {
  const char* name;
  const char* cause;  // in the logged line
  // Called twice in the test, so it has to work again on a folder that is already blocked or has
  // been through a failed write.
  void (*block)(const std::filesystem::path& data);
  void (*unblock)(const std::filesystem::path& data);
};

void PrintTo(const WriteFailure& f, std::ostream* out) { *out << f.name; }

class FailedWriteTest : public PreferencesTest, public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(FailedWriteTest, IsLoggedOnceAndKeepsTheValuesForTheNextTry) {
  const WriteFailure& failure = GetParam();
  // The name is turned into a string because == on two char pointers would compare addresses.
  if (std::string(failure.name) == "DiskFull" && !std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const auto data = folder / "data";
  std::filesystem::create_directory(data);
  failure.block(data);
  LogCapture log;
  Preferences prefs(data);
  // Opening the store may already log a line when the folder can't be created. Clearing it makes
  // the count below cover Save alone.
  log.Clear();
  prefs.SetInt("a", 1);
  EXPECT_FALSE(prefs.Save());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find((data / "prefs.json").string()), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find(failure.cause), std::string::npos) << log.Lines()[0];
  EXPECT_EQ(prefs.GetInt("a"), 1);
  // Blocking again keeps the cause the same for the second try, which is what lets the store stay
  // silent about it.
  failure.block(data);
  prefs.SetInt("b", 2);
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(log.Lines().size(), 1u) << "the same failure again is not logged again";

  failure.unblock(data);
  // The failed saves kept "a" and "b" in memory, so one successful save writes all three values.
  // Where a file stood in the folder's place, this save also has to create the folder.
  prefs.SetInt("c", 3);
  EXPECT_TRUE(prefs.Save());
  Preferences reopened(data);
  EXPECT_EQ(reopened.GetInt("a"), 1);
  EXPECT_EQ(reopened.GetInt("b"), 2);
  EXPECT_EQ(reopened.GetInt("c"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, FailedWriteTest,
    ::testing::Values(WriteFailure{"FolderCannotBeCreated", "couldn't create the folder",
                                   [](const auto& data) {
                                     // remove takes a file or an empty folder, so this works on
                                     // the first call, when data is the new folder, and on the
                                     // second, when it is the file written by the first.
                                     std::filesystem::remove(data);
                                     WriteFile(data, "a file where the folder should be");
                                   },
                                   [](const auto& data) { std::filesystem::remove(data); }},
                      WriteFailure{"TemporaryCannotBeCreated", "couldn't create",
                                   [](const auto& data) { std::filesystem::create_directory(data / "prefs.json.tmp"); },
                                   [](const auto& data) { std::filesystem::remove(data / "prefs.json.tmp"); }},
                      WriteFailure{"DiskFull", "No space left on device",
                                   // a failed write removes its temporary, so blocking again makes a new link
                                   [](const auto& data) {
                                     // Writes through this link reach /dev/full, where each one
                                     // fails as on a full disk. The failed save has removed the
                                     // link by the time of unblocking, which therefore has nothing
                                     // to do.
                                     std::filesystem::create_symlink("/dev/full", data / "prefs.json.tmp");
                                   },
                                   [](const auto&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qe
