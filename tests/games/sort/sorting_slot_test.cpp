// The pieces every sorting slot is built from, on a slot that uses them the way a biome slot does:
// the report after a reaction, and a cover that closes later unless a newer item keeps it open.
#include "games/sort/sorting_slot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/sort/slot_fixture.h"

namespace QuilloryApp::testing {
namespace {

// Receives the item, closes its cover 0.5 s after the newest item and reports the item after 0.3 s
// with a reaction that it records; at the outro it forgets the close.
class CoverSlot : public SortingSlot {
 public:
  std::vector<std::string> reactions;
  std::vector<double> closes;

  void InstallItem(qe::GameObject& item) override {
    if (!Receive(item)) return;
    CloseAfter(0.5f, [this] { closes.push_back(GetEngine().Time().time); });
    ReportInstalledAfter(item, 0.3f, [this](qe::GameObject& installed) { reactions.push_back(installed.Name()); });
  }
  void PlayOutro() override { CancelClose(); }
};

TEST_F(SlotTest, AnItemGoneBeforeItsDelayIsNeitherReactedToNorReported) {
  CoverSlot& cover = AddSlot<CoverSlot>();
  qe::GameObject& kept = Item("Kept");
  qe::GameObject& gone = Item("Gone");
  cover.InstallItem(kept);
  cover.InstallItem(gone);
  engine.Destroy(&gone);
  Frames(40);
  EXPECT_EQ(cover.reactions, std::vector<std::string>{"Kept"});
  ASSERT_EQ(controller.installed.size(), 1u);
  EXPECT_EQ(controller.installed[0].first, "Kept");
}

TEST_F(SlotTest, ANewerItemMovesTheCloseOnAndTheOutroCancelsIt) {
  CoverSlot& cover = AddSlot<CoverSlot>();
  const double start = Now();
  cover.InstallItem(Item("First"));
  RunUntil(start, 0.3);
  cover.InstallItem(Item("Second"));
  RunUntil(start, 1);
  ASSERT_EQ(cover.closes.size(), 1u);  // once, half a second after the second item
  EXPECT_NEAR(cover.closes[0], start + 0.8, 0.015);

  cover.InstallItem(Item("Third"));
  cover.PlayOutro();
  RunUntil(start, 2);
  EXPECT_EQ(cover.closes.size(), 1u);
  EXPECT_EQ(controller.installed.size(), 3u);  // the reports don't depend on the cover
}

}  // namespace
}  // namespace QuilloryApp::testing
