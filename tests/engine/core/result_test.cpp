/*
 * Covers both states of a Result, a refusal with its message and a held value, including a value
 * that can't be copied.
 */
#include "engine/core/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace qe {
namespace {

TEST(ResultTest, AskingARefusedResultForItsValueIsAMistakeThatThrows) {
  const Result<std::string> refused = Failure{"clip.wav: not a RIFF WAVE file"};
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.Message(), "clip.wav: not a RIFF WAVE file");
  EXPECT_EQ(refused.ValueOr("fallback"), "fallback");
  try {
    (void)refused.Value();
    // Reached only when Value() returned instead of throwing.
    ADD_FAILURE() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("clip.wav: not a RIFF WAVE file"), std::string::npos) << e.what();
  }
}

TEST(ResultTest, AValueIsKeptAndMovesOut) {
  Result<std::unique_ptr<int>> made = std::make_unique<int>(7);
  ASSERT_TRUE(made);
  EXPECT_TRUE(made.Message().empty());
  // The first * opens the Result, the second the unique_ptr inside it.
  EXPECT_EQ(**made, 7);
  const std::unique_ptr<int> taken = std::move(made).Value();
  EXPECT_EQ(*taken, 7);
}

}  // namespace
}  // namespace qe
