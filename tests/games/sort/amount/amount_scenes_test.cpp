// The amount game's scene animations and the end of its rounds: the Arctic outro's floes and snow,
// the Desert round outro's creatures running off, and when a round ends on the plain controller.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/particles/particle_burst.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/base_scene_animation.h"
#include "framework/drag_and_drop_game.h"
#include "games/sort/amount/amount_fixture.h"
#include "games/sort/amount/game_sort_amount_arctic_outro.h"
#include "games/sort/amount/game_sort_amount_arctic_slot.h"
#include "games/sort/amount/game_sort_amount_asia_slot.h"
#include "games/sort/amount/game_sort_amount_city_slot.h"
#include "games/sort/amount/game_sort_amount_desert_round_outro.h"
#include "games/sort/amount/game_sort_amount_desert_slot.h"
#include "games/sort/test_skeletons.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::GameSortAmount::testing {
namespace {

using StageUtils::ScreenUtils;

// Records when the outros report their end.
class ReportRecorder : public BaseGameController {
 public:
  // Engine times, one entry per call. The tests count the entries, so an outro that reported its
  // end twice would fail.
  std::vector<double> outroFinished, roundOutroFinished;
  void OnOutroAnimationFinished() override { outroFinished.push_back(GetEngine().Time().time); }
  void OnRoundOutroAnimationFinished() override { roundOutroFinished.push_back(GetEngine().Time().time); }
};

// Base of the two outro tests: an outro is played directly and its end is read from the recorder.
// The recorder is disabled as a component, yet the outros still reach it through their controller
// pointer, since a plain call does not depend on the enabled state.
class AmountAnimationTest : public QuilloryApp::testing::FrameworkTest {
 protected:
  AmountAnimationTest() {
    // The outro itself is given only the "out" clip; the fanfare that the Arctic test hears one
    // frame after Play comes from this field of the controller.
    recorder.fanFarsShort = AddClip("fanfare", 1);
    recorder.SetEnabled(false);
  }
  ReportRecorder& recorder = *engine.CreateObject("Controller")->AddComponent<ReportRecorder>();
};

class ArcticOutroTest : public AmountAnimationTest {
 protected:
  ArcticOutroTest() {
    outro.gameController = &recorder;
    outro.outSound = AddClip("out", 1);
    for (int k = 0; k < 3; ++k) {
      qe::GameObject* floe = engine.CreateObject("Floe" + std::to_string(k));
      floe->GetTransform().SetPosition({-4.0f + 3.0f * static_cast<float>(k), -1, 0});
      qe::GameObject* snow = engine.CreateObject("Snow", &floe->GetTransform());
      auto* burst = snow->AddComponent<qe::ParticleBurst>();
      snow->SetActive(false);
      // Entry k of both lists belongs to floe k; the outro pairs them by index, so they must be
      // filled in step.
      outro.slots.emplace_back(floe);
      outro.particles.emplace_back(burst);
      floes.push_back(floe);
      bursts.push_back(burst);
    }
    engine.RunFrame();
  }
  float X(int k) const { return floes[k]->GetTransform().Position().x; }

  GameSortAmountArcticOutro& outro = *engine.CreateObject("Outro")->AddComponent<GameSortAmountArcticOutro>();
  std::vector<qe::GameObject*> floes;
  std::vector<qe::ParticleBurst*> bursts;
};

TEST_F(ArcticOutroTest, TheFloesDriftOffOneScreenToTheRightInTurnEachInAPuffOfSnow) {
  const float width = ScreenUtils::ScreenWidth(1);
  const std::vector<float> from{X(0), X(1), X(2)};
  const double start = Now();
  outro.Play();
  EXPECT_TRUE(Sounding("out"));
  engine.RunFrame();
  EXPECT_TRUE(Sounding("fanfare"));
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    // Floe k is due at 0.3 · (k + 1) s, that is at 0.3, 0.6 and 0.9 s. Looking 0.02 s before and
    // after pins the moment without depending on the frame it falls in. Until then the position
    // must equal the old one, as nothing has moved the floe.
    RunUntil(start, 0.3 * (k + 1) - 0.02);
    EXPECT_FALSE(bursts[k]->GetGameObject().ActiveSelf());
    EXPECT_EQ(X(k), from[k]);
    RunUntil(start, 0.3 * (k + 1) + 0.02);
    EXPECT_TRUE(bursts[k]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bursts[k]->IsPlaying());
  }
  RunUntil(start, 2.98);
  EXPECT_TRUE(recorder.outroFinished.empty());
  RunUntil(start, 3.02);
  EXPECT_EQ(recorder.outroFinished.size(), 1u);
  // The end is reported at 3 s, but the last floe only set off at 0.9 s, so the final positions
  // are read about 3 s after that.
  RunUntil(start, 3.93);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(X(k), from[k] + width, 1e-3) << k;
}

// Each floe goes with the particle system of its own index; a floe without one stays where it is,
// and the outro still ends.
TEST_F(ArcticOutroTest, AFloeWithoutItsParticleSystemStaysAndTheOthersStillLeave) {
  // Two ways to lack a particle system: the shorter list leaves floe 2 without an entry, and floe
  // 0 has an entry that is null. Only floe 1 still has its pair.
  outro.particles.pop_back();
  outro.particles[0] = nullptr;
  const float x0 = X(0), x1 = X(1), x2 = X(2);
  const double start = Now();
  outro.Play();
  RunUntil(start, 4);
  EXPECT_EQ(X(0), x0);
  EXPECT_NEAR(X(1), x1 + ScreenUtils::ScreenWidth(1), 1e-3);
  EXPECT_EQ(X(2), x2);
  EXPECT_EQ(recorder.outroFinished.size(), 1u);
}

class DesertRoundOutroTest : public AmountAnimationTest {
 protected:
  DesertRoundOutroTest() {
    roundOutro.gameController = &recorder;
    // The rock is filled by hand with what a Desert slot gathers when it takes items, the clip and
    // the skeletons, so the outro can be played without installing anything.
    rock.tempAudioClip = AddClip("hop", 0.5);
    for (float x : {-2.0f, 3.0f}) {
      qe::GameObject* creature = engine.CreateObject("Lizard", &rock.GetTransform());
      creature->GetTransform().SetPosition({x, -1, 0});
      auto* skeleton = creature->AddComponent<qe::SkeletonAnimation>();
      skeleton->SetSkeletonData(QuilloryApp::testing::SkeletonWith({"put", "idle"}));
      // With "idle" running on track 1 beforehand, a "put" seen after Play has to come from the
      // outro.
      skeleton->State().SetAnimation(1, "idle", true);
      rock.tempSkeletons.emplace_back(skeleton);
      creatures.push_back(skeleton);
    }
    // The second entry has no Desert slot on it; the outro has to pass over it and still end the
    // round.
    roundOutro.slots = {&rock.GetGameObject(), engine.CreateObject("NotARock")};
    engine.RunFrame();
  }

  GameSortAmountDesertRoundOutro& roundOutro =
      *engine.CreateObject("RoundOutro")->AddComponent<GameSortAmountDesertRoundOutro>();
  GameSortAmoutnDesertSlot& rock = *engine.CreateObject("Rock")->AddComponent<GameSortAmoutnDesertSlot>();
  std::vector<qe::SkeletonAnimation*> creatures;
};

TEST_F(DesertRoundOutroTest, EveryCreatureHopsOffUpAndOutwardsAndTheRoundEndsBeforeTheyAreGone) {
  const double start = Now();
  roundOutro.Play();
  EXPECT_TRUE(Sounding("hop"));
  for (qe::SkeletonAnimation* creature : creatures) EXPECT_EQ(QuilloryApp::testing::Playing(*creature), "put");
  RunUntil(start, 1.48);
  EXPECT_TRUE(recorder.roundOutroFinished.empty());
  RunUntil(start, 1.52);
  EXPECT_EQ(recorder.roundOutroFinished.size(), 1u);
  RunUntil(start, 2.03);
  const float up = ScreenUtils::ScreenHeight(1);
  // Each creature rises one screen height and moves a tenth of its x away from the middle: -2
  // becomes -2.2 and 3 becomes 3.3. The report came at 1.5 s, while the positions are read at 2.03
  // s.
  const std::vector<qe::Vec3> expected{{-2.2f, -1 + up, 0}, {3.3f, -1 + up, 0}};
  for (std::size_t i = 0; i < creatures.size(); ++i) {
    const qe::Vec3 at = creatures[i]->GetTransform().Position();
    EXPECT_NEAR(at.x, expected[i].x, 1e-3) << i;
    EXPECT_NEAR(at.y, expected[i].y, 1e-3) << i;
    EXPECT_NE(QuilloryApp::testing::Playing(*creatures[i]), "put") << i;  // cleared as it arrives
  }
}

// A round ends at the report that finds every item of the shelf "installed". The slots that tag an
// item as they take it (Arctic, Asia) end the round at the first report after the last item came,
// while that item's things may still be on their way; the others (City, Desert) at the last item's
// own report. So the long Asia and Desert reactions are waited for only as far as a report is.
struct RoundCase {
  const char* name;
  std::function<BaseSlot&(qe::GameObject&)> add;
  double roundEnds;  // first item taken at 0, the second at 0.2
};

template <class S>
std::function<BaseSlot&(qe::GameObject&)> On() {
  return [](qe::GameObject& object) -> BaseSlot& { return *object.AddComponent<S>(); };
}

// Notes when it is played and does nothing more: its AnimationFinished ends at once, so it reports
// nothing back to the game.
class RecordingRoundOutro : public BaseSceneAnimation {
 public:
  std::vector<double> played;
  void Play() override { played.push_back(GetEngine().Time().time); }
  qe::Routine AnimationFinished(float) override { co_return; }
};

class AmountRoundTest : public AmountSlotTest, public ::testing::WithParamInterface<RoundCase> {
 protected:
  AmountRoundTest() {
    game.SetEnabled(false);
    game.shelf = &shelf.GetGameObject();
    game.roundOutroAnimaiton = &roundOutro.GetGameObject();
    biomeSlot.gameController = &game;
  }

  DragAndDropGame& game = *engine.CreateObject("Game")->AddComponent<DragAndDropGame>();
  QuilloryApp::testing::RecordingShelf& shelf =
      *engine.CreateObject("Shelf")->AddComponent<QuilloryApp::testing::RecordingShelf>();
  RecordingRoundOutro& roundOutro = *engine.CreateObject("RoundOutro")->AddComponent<RecordingRoundOutro>();
  BaseSlot& biomeSlot = GetParam().add(slot);
};

TEST_P(AmountRoundTest, TheRoundEndsAtTheReportThatFindsEveryItemInstalled) {
  engine.RunFrame();
  qe::GameObject& first = AmountItem("First", {1, 2}, {1, 2});
  qe::GameObject& second = AmountItem("Second", {1, 2, 3}, {1, 2, 3});
  // AmountItem points each item at the fixture's controller; left so, a report could miss the game
  // whose round is tested.
  for (qe::GameObject* item : {&first, &second}) item->GetComponent<BaseDragableObject>()->gameController = &game;
  shelf.currentItems = {&first, &second};
  const double start = Now();
  biomeSlot.InstallItem(first);
  RunUntil(start, 0.2);
  biomeSlot.InstallItem(second);
  // For Arctic, the first item reports at 0.5 s and the second, taken at 0.2 s, is already tagged,
  // so the round ends there. For City the second is tagged only at its own report, at 0.2 + 0.5 =
  // 0.7 s.
  RunUntil(start, GetParam().roundEnds - 0.02);
  EXPECT_TRUE(roundOutro.played.empty());
  RunUntil(start, GetParam().roundEnds + 0.02);
  ASSERT_EQ(roundOutro.played.size(), 1u);
  // By 4.5 s the latest report of the four cases is over (Desert's, at 3.8 s), so a second Play
  // would have shown up.
  RunUntil(start, 4.5);
  EXPECT_EQ(roundOutro.played.size(), 1u);  // the later report only closes up the shelf
}

INSTANTIATE_TEST_SUITE_P(AmountRounds, AmountRoundTest,
                         ::testing::Values(RoundCase{"Arctic", On<GameSortAmountArcticSlot>(), 0.5},
                                           RoundCase{"Asia", On<GameSortAmountAsiaSlot>(), 1.4},
                                           RoundCase{"City", On<GameSortAmountCitySlot>(), 0.2 + 0.5},
                                           RoundCase{"Desert", On<GameSortAmoutnDesertSlot>(), 0.2 + 3.6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace QuilloryApp::GameSortAmount::testing
