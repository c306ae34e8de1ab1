/*
 * Throws from routines at different points and checks that each exception becomes one log line,
 * destroys the coroutines involved and leaves other routines running. A case supplies a factory,
 * the expected line and the number of sentinels destroyed; one parametrized test starts it beside
 * a ticking bystander and runs four frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/routine/routine_fixture.h"

namespace qe::routine_test {
namespace {

Routine ThrowsAtOnce(int& destroyed) {
  Sentinel sentinel(destroyed);
  throw std::runtime_error("at once");
  // Never reached, but it makes this function a coroutine; without it the exception would come out
  // of the plain call, before Start.
  co_return;
}

Routine ThrowsLater(int& destroyed) {
  Sentinel sentinel(destroyed);
  co_await NextFrame();
  throw std::runtime_error("later");
}

Routine ThrowsSomethingOdd(int& destroyed) {
  Sentinel sentinel(destroyed);
  co_await NextFrame();
  // An int carries no message, so the log line falls back to a fixed wording.
  throw 42;
}

Routine ParentOf(Routine child, int& destroyed, int& wentOn) {
  Sentinel sentinel(destroyed);
  co_await std::move(child);
  // Must stay at zero, as the child's exception leaves from the await above.
  ++wentOn;
}

Routine ConditionThrows(int& destroyed) {
  Sentinel sentinel(destroyed);
  int checks = 0;
  co_await Until([&checks]() -> bool {
    // Two checks answer false first, so the exception comes from a later check, while the routine
    // is already waiting.
    if (++checks == 3) throw std::logic_error("bad condition");
    return false;
  });
}

struct ExceptionCase {
  const char* name;
  std::function<Routine(int& destroyed, int& wentOn)> routine;
  const char* line;
  // Counts sentinels: 2 when a child's exception also unwinds its parent.
  int destroyed;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const ExceptionCase& c, std::ostream* out) { *out << c.name; }

class ExceptionTest : public RoutineTest, public ::testing::WithParamInterface<ExceptionCase> {
 protected:
  int destroyed = 0, wentOn = 0, bystanderDestroyed = 0;
};

TEST_P(ExceptionTest, IsLoggedOnceAndEndsOnlyThatRoutine) {
  const ExceptionCase& c = GetParam();
  LogCapture log;
  const RoutineHandle bystander = Start(Ticking(journal, bystanderDestroyed));
  RoutineHandle failing;
  // Start runs the body up to its first wait, so an early throw could otherwise escape here.
  EXPECT_NO_THROW(failing = Start(c.routine(destroyed, wentOn)));
  EXPECT_NO_THROW(engine.RunFrames(4));
  EXPECT_EQ(log.Lines(), (Lines{c.line}));
  EXPECT_FALSE(failing.IsAlive());
  EXPECT_EQ(destroyed, c.destroyed);
  EXPECT_EQ(wentOn, 0);
  EXPECT_TRUE(bystander.IsAlive());
  // One tick for each of the four frames.
  EXPECT_EQ(journal.Take().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Throws, ExceptionTest,
    ::testing::Values(ExceptionCase{"BeforeTheFirstWait", [](int& d, int&) { return ThrowsAtOnce(d); },
                                    "Routine of 'holder' ended by an exception: at once", 1},
                      ExceptionCase{"AfterAWait", [](int& d, int&) { return ThrowsLater(d); },
                                    "Routine of 'holder' ended by an exception: later", 1},
                      ExceptionCase{"NotAStandardException", [](int& d, int&) { return ThrowsSomethingOdd(d); },
                                    "Routine of 'holder' ended by an exception: an unknown exception", 1},
                      ExceptionCase{"InAChildNobodyCatches",
                                    [](int& d, int& w) { return ParentOf(ThrowsLater(d), d, w); },
                                    "Routine of 'holder' ended by an exception: later", 2},
                      ExceptionCase{"InAConditionTheSchedulerChecks", [](int& d, int&) { return ConditionThrows(d); },
                                    "Routine of 'holder' ended by an exception: bad condition", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qe::routine_test
