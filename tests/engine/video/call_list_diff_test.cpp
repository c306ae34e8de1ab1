// The calls left without a partner between two frames: what remains partnered is a longest common
// subsequence of the two lists, so no call that changed, came or went is taken for an unchanged one,
// and no more calls than needed are drawn again.
#include "engine/video/call_list_diff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace qe {
namespace {

std::size_t LongestCommonLength(const std::string& a, const std::string& b) {
  std::vector<std::vector<std::size_t>> length(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j)
      length[i][j] = a[i - 1] == b[j - 1] ? length[i - 1][j - 1] + 1 : std::max(length[i - 1][j], length[i][j - 1]);
  return length[a.size()][b.size()];
}

std::string Kept(const std::string& s, const std::vector<bool>& unpartnered) {
  std::string kept;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!unpartnered[i]) kept += s[i];
  return kept;
}

// Each letter stands for one drawing call; equal letters for equal calls.
void ExpectLongestCommonPart(const std::string& before, const std::string& after) {
  const auto found = FindUnpartnered(
      before.size(), after.size(), [&](std::size_t i, std::size_t j) { return before[i] == after[j]; }, 1000);
  ASSERT_TRUE(found) << before << " → " << after;
  const std::string keptBefore = Kept(before, found->before), keptAfter = Kept(after, found->after);
  EXPECT_EQ(keptBefore, keptAfter) << before << " → " << after;
  EXPECT_EQ(keptBefore.size(), LongestCommonLength(before, after)) << before << " → " << after;
}

TEST(CallListDiffTest, PartnersALongestCommonPartOfTheFrames) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"", ""},                   // nothing drawn in either
      {"", "abc"},                // everything new
      {"abc", ""},                // everything gone
      {"abcdef", "abcdef"},       // a still frame
      {"abcdef", "abXdef"},       // one call changed
      {"abcdef", "abcXdef"},      // one call came
      {"abcdef", "abdef"},        // one call went
      {"abcdef", "bacdef"},       // two neighbours swapped places in the order
      {"abcdef", "Xbcdeg"},       // both ends changed
      {"aaaa", "aaa"},            // equal calls repeated
      {"abcabba", "cbabac"},      // the classic example
      {"bgabcdefg", "abcdefgb"},  // one call moved from the back to the front of the list
  };
  for (const auto& c : cases) ExpectLongestCommonPart(c.before, c.after);
}

TEST(CallListDiffTest, RandomFramesAgreeWithTheLongestCommonLength) {
  std::mt19937 random(7);
  auto frame = [&](std::size_t length) {
    std::string s;
    for (std::size_t i = 0; i < length; ++i) s += static_cast<char>('a' + random() % 4);
    return s;
  };
  for (int round = 0; round < 300; ++round) {
    const std::string before = frame(random() % 24);
    std::string after = before;
    // A few edits of a frame, as between two frames of a game.
    for (std::size_t edits = random() % 6; edits > 0; --edits) {
      const std::size_t at = after.empty() ? 0 : random() % after.size();
      switch (random() % 3) {
        case 0:
          after.insert(at, 1, static_cast<char>('a' + random() % 5));
          break;
        case 1:
          if (!after.empty()) after.erase(at, 1);
          break;
        default:
          if (!after.empty()) after[at] = static_cast<char>('a' + random() % 5);
      }
    }
    ExpectLongestCommonPart(before, after);
  }
}

TEST(CallListDiffTest, GivesUpBeyondTheMostDifferences) {
  const std::string before = "abcdefgh", after = "ABCDEFGH";
  auto same = [&](std::size_t i, std::size_t j) { return before[i] == after[j]; };
  EXPECT_FALSE(FindUnpartnered(before.size(), after.size(), same, 15));
  EXPECT_TRUE(FindUnpartnered(before.size(), after.size(), same, 16));
}

}  // namespace
}  // namespace qe
