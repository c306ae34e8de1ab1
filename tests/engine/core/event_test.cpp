/*
 * Checks the small core helpers: events whose listeners change while they are called, weak
 * pointers that notice a destroyed object, and log capture.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/log.h"

namespace qe {
namespace {

TEST(EventTest, ListenersMayRemoveThemselvesAndAddOthersWhileInvoked) {
  Event<int> event;
  std::vector<int> calls;
  Event<int>::Id first = 0;
  first = event.Add([&](int v) {
    calls.push_back(v);
    event.Remove(first);
    event.Add([&](int w) { calls.push_back(100 + w); });  // joins from the next call on
  });
  event.Add([&](int v) { calls.push_back(10 + v); });
  event.Invoke(1);
  event.Invoke(2);
  // The first call gives 1 and 11, and the listener added during it stays silent. By the second
  // call the first listener is gone, which leaves 12 and then 102.
  EXPECT_EQ(calls, (std::vector<int>{1, 11, 12, 102}));
}

TEST(WeakTest, ReadsAsAbsentOnceTheObjectIsGone) {
  struct Thing : Lifetime {};
  Weak<Thing> weak;
  EXPECT_FALSE(weak);
  {
    Thing thing;
    weak = &thing;
    EXPECT_EQ(weak.Get(), &thing);
  }
  EXPECT_FALSE(weak);
  // WasSet tells a pointer whose object has died from one that was never assigned.
  EXPECT_TRUE(weak.WasSet());
}

TEST(LogTest, CaptureCollectsLinesInOrder) {
  LogCapture capture;
  Log("increment");
  Log("Internet not working");
  EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"increment", "Internet not working"}));
  EXPECT_TRUE(capture.Contains("not working"));
}

}  // namespace
}  // namespace qe
