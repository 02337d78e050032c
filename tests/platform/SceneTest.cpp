/*
 * Steps an Engine by hand, frame by frame, and checks what components, routines, timed calls,
 * tweens, events, transforms and pointer input do in it. A recording component writes its object's
 * name and what happened as one string into a trace that the fixture owns, and most tests compare
 * that list with an expected one. A test first arranges its work, then advances the engine with a
 * chosen frame length, then reads or takes the trace. Since probes of one test share the trace, it
 * also shows the order between objects.
 */
#include <gmock/gmock.h>

#include "platform/base/PerRun.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Template.h"

namespace orbitra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kFrame = 1.0f / 60;

/// Writes every hook and callback it gets into a shared trace.
class Probe final : public Component {
 public:
  // Keeps a reference, so the vector has to outlive the probe.
  explicit Probe(std::vector<std::string>& trace) : trace_(trace) {}

  void Note(const std::string& what) { trace_.push_back(GetObject().Name() + "." + what); }
  void Ping() { Note("ping"); }
  void Pong() { Note("pong"); }

  // Both parameters are taken by value because a coroutine copies them into its frame; a reference
  // to a temporary would dangle once the routine suspends.
  template <class Wait>
  Routine NoteAfter(Wait wait, std::string what) {
    co_await wait;
    Note(what);
  }

  Routine Nested() {
    Note("begin");
    co_await NoteAfter(Seconds{0.5f}, "inner");
    co_await Until([] { return true; });
    Note("end");
  }

  // Waits a frame before acting, so the caller can finish its setup first. The condition after
  // `act` is true at once, so "survived" is missing from the trace only if the routine was ended
  // at that wait.
  Routine ActThenNote(std::function<void()> act) {
    co_await NextFrame{};
    act();
    co_await NoteAfter(Until([] { return true; }), "survived");
  }

  // Off at first, so a probe from AddProbe leaves no hook entries unless a test turns this on, and
  // by then "create" and "enable" have already passed.
  bool notesHooks = false;

 private:
  void Hook(const std::string& name) {
    if (notesHooks) Note(name);
  }
  void OnCreate() override { Hook("create"); }
  void OnEnable() override { Hook("enable"); }
  void OnFirstFrame() override { Hook("first"); }
  void OnFixedStep(float) override { Hook("fixed"); }
  void OnFrame(float) override { Hook("frame"); }
  void OnLateFrame(float) override { Hook("late"); }
  void OnDisable() override { Hook("disable"); }
  void OnDestroy() override { Hook("destroy"); }

  std::vector<std::string>& trace_;
};

class SceneTest : public testing::Test {
 protected:
  Probe& AddProbe(const std::string& name) { return engine.StartScene().AddChild(name).Add<Probe>(trace); }
  // Sets the flag right after Add, which is early enough to catch "create" where hooks wait for
  // the whole tree, as in a scene definition.
  Object& AddHooked(Object& parent, const std::string& name) {
    Object& object = parent.AddChild(name);
    object.Add<Probe>(trace).notesHooks = true;
    return object;
  }
  void RunFrames(int count) {
    while (count-- > 0) engine.RunFrame(kFrame);
  }
  // Returns the entries so far and leaves the trace empty, so the next check sees just what came
  // later.
  std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

  // Declared before the engine and therefore destroyed after it: a hook that runs while the engine
  // is torn down still has a vector to write to.
  std::vector<std::string> trace;
  Engine engine;
};

TEST_F(SceneTest, ASceneLoadRunsTheHooksInOrderAndOnlyOnce) {
  engine.DefineScene("Empty", [](Object&) {});
  engine.DefineScene("Level", [this](Object& root) {
    AddHooked(AddHooked(root, "parent"), "child");
    AddHooked(root, "hidden").SetActive(false);
  });
  engine.LoadScene("Level");
  // Asking twice before a frame runs still gives one load, hence a single "create" for each
  // object. The object set inactive while the scene was built gets no hook at all.
  engine.LoadScene("Level");
  engine.RunFrame(0);
  EXPECT_THAT(TakeTrace(), ElementsAre("parent.create", "parent.enable", "child.create", "child.enable"));

  // The first-frame hooks come here, not in the loading frame. A frame of 0.02 s holds one fixed
  // step, and each phase visits the parent before its child.
  engine.RunFrame(0.02f);
  EXPECT_THAT(TakeTrace(), ElementsAre("parent.first", "child.first", "parent.fixed", "child.fixed", "parent.frame",
                                       "child.frame", "parent.late", "child.late"));

  const Ref<Object> kept = engine.ActiveScene().AddChild("kept");
  const Ref<Object> parent = engine.ActiveScene().At("parent");
  kept->KeepAcrossScenes();
  engine.LoadScene("Empty");
  // The callback runs at the draw, so clearing there drops the frame's own hooks. What remains
  // shows that the old scene is taken down after the draw, with both disables before the first
  // destroy.
  engine.RunFrame(0, [this] { trace.clear(); });
  EXPECT_THAT(trace, ElementsAre("parent.disable", "child.disable", "parent.destroy", "child.destroy"));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(parent);
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
  Probe& probe = AddProbe("p");
  probe.notesHooks = true;
  // The four pieces of work are started in another order than they are expected in, so the trace
  // shows the order of the phases and not that of registration. The 0.04 s frame holds two fixed
  // steps.
  probe.StartRoutine(probe.NoteAfter(EndOfFrame{}, "end"));
  probe.Tween({}, [&](float) { probe.Note("tween"); });
  probe.StartRoutine(probe.NoteAfter(NextFrame{}, "routine"));
  probe.CallAfter(0, &Probe::Ping);
  engine.RunFrame(0.04f, [&] { probe.Note("draw"); });
  EXPECT_THAT(trace, ElementsAre("p.first", "p.fixed", "p.fixed", "p.frame", "p.ping", "p.routine", "p.tween", "p.late",
                                 "p.draw", "p.end"));
}

TEST_F(SceneTest, WhatADestroyedObjectStartedNeverRuns) {
  using Destroyer = std::function<void(Probe&, std::function<void()>)>;
  Event<> event;
  // Each entry makes the kill happen in a different phase. The killer is arranged before the
  // victim registers anything, so in the event case the victim's listener is still to come in the
  // same Raise.
  const std::pair<const char*, Destroyer> moments[] = {
      {"an event", [&](Probe& killer, auto kill) { event.Add(&killer, kill); }},
      {"a delayed call", [](Probe& killer, auto kill) { killer.CallAfter(0, kill); }},
      {"a routine", [](Probe& killer, auto kill) { killer.StartRoutine(killer.ActThenNote(kill)); }},
      {"a tween", [](Probe& killer, auto kill) { killer.Tween({}, [kill](float) { kill(); }); }},
  };
  for (const auto& [moment, arrange] : moments) {
    SCOPED_TRACE(moment);
    const Ref<Probe> victim = AddProbe("victim");
    Probe& killer = AddProbe("killer");
    bool wasKilled = false;
    arrange(killer, [&] {
      victim->GetObject().Destroy();
      wasKilled = true;
      // Entries the victim made while alive are allowed; clearing here leaves just what was noted
      // after its death.
      trace.clear();
    });
    victim->Listen(event, &Probe::Ping);
    victim->CallEvery(0, kFrame, &Probe::Ping);
    victim->StartRoutine(victim->NoteAfter(NextFrame{}, "routine"));
    victim->StartRoutine(victim->NoteAfter(EndOfFrame{}, "end"));
    victim->Tween({.seconds = 1}, [&](float) { victim->Ping(); });
    // The killer owns this tween, but its target and its completion callback belong to the victim.
    // It would end after 0.1 s, well within the eleven frames that follow.
    killer.TweenScale(victim->GetObject(), Vec3(2), {.seconds = 0.1f, .onComplete = {victim.Get(), &Probe::Pong}});
    const Callback<int> serviceAnswer{victim.Get(), &Probe::Pong};

    event.Raise();
    // Without this the second Raise would run the kill again, through a Ref that is empty by then.
    event.RemoveAll(&killer);
    engine.RunFrame(kFrame, [&] { serviceAnswer(1); });
    RunFrames(10);
    serviceAnswer(2);
    event.Raise();

    // The trace may be empty, and then the check on its entries holds by itself, so the kill has
    // to be confirmed separately. In the routine case it holds "killer.survived".
    EXPECT_TRUE(wasKilled);
    EXPECT_FALSE(victim);
    EXPECT_THAT(TakeTrace(), testing::Each(testing::StartsWith("killer")));
  }
}

TEST_F(SceneTest, ARoutineThatDestroysOrHidesItsObjectEndsAtItsNextWait) {
  Probe& destroyed = AddProbe("destroyed");
  destroyed.StartRoutine(destroyed.ActThenNote([&] { destroyed.GetObject().Destroy(); }));
  Probe& blinking = AddProbe("blinking");
  // Switching off and on again within one call leaves the object active, yet the routine still
  // ends at its next wait.
  blinking.StartRoutine(blinking.ActThenNote([&] {
    blinking.SetActive(false);
    blinking.SetActive(true);
  }));
  Probe& restarted = AddProbe("restarted");
  // Declared apart from its assignment because the closure captures it by reference. It is set
  // before the closure runs, since ActThenNote waits a frame first; the routine then stops itself
  // and starts its successor.
  RoutineHandle handle;
  handle = restarted.StartRoutine(restarted.ActThenNote([&] {
    handle.Stop();
    handle = restarted.StartRoutine(restarted.NoteAfter(NextFrame{}, "again"));
  }));
  RunFrames(3);
  EXPECT_THAT(trace, ElementsAre("restarted.again"));
}

TEST_F(SceneTest, WaitsLastTheirTimeAndCallsSurviveHiding) {
  Probe& probe = AddProbe("p");
  probe.StartRoutine(probe.Nested());
  // Half a second is 30 frames of 1/60 s, so 29 are one too few. The thirtieth brings "inner" and
  // "end" together, as a condition that already holds costs no further frame.
  RunFrames(29);
  EXPECT_THAT(TakeTrace(), ElementsAre("p.begin"));
  RunFrames(1);
  EXPECT_THAT(TakeTrace(), ElementsAre("p.inner", "p.end"));

  // The first number is the delay and the second the interval: pings fall at 0.02, 0.32, 0.62 and
  // 0.92 s, four within the 60 frames. Hiding the object stops neither these nor the call at 1.5
  // s.
  probe.CallEvery(0.02f, 0.3f, &Probe::Ping);
  probe.CallAfter(1.5f, &Probe::Pong);
  probe.SetActive(false);
  RunFrames(60);
  EXPECT_EQ(TakeTrace().size(), 4u);
  probe.CancelCalls(&Probe::Ping);
  RunFrames(60);
  EXPECT_THAT(trace, ElementsAre("p.pong"));
}

TEST_F(SceneTest, AnEventCallsTheListenersItHadWhenRaised) {
  Event<int> event;
  Probe& first = AddProbe("first");
  Probe& second = AddProbe("second");
  event.Add(&first, &Probe::Ping);
  // Runs in the middle of the Raise. The second probe's Ping is still called although it has just
  // stopped listening, and its new Pong has to wait for the next Raise.
  first.Listen(event, [&] {
    second.StopListening();
    first.StopListening();
    second.Listen(event, &Probe::Pong);
  });
  second.Listen(event, &Probe::Ping);
  event.Add(&first, &Probe::Ping);
  event.Raise(0);
  EXPECT_THAT(TakeTrace(), ElementsAre("first.ping", "second.ping", "first.ping"));

  // Ping was added twice for this probe and Remove takes away one of them, so the next Raise still
  // gives one "first.ping".
  event.Remove(&first, &Probe::Ping);
  event.Raise(0);
  EXPECT_THAT(trace, ElementsAre("first.ping", "second.pong"));
}

TEST_F(SceneTest, ATemplateIsReadWithoutHooksAndItsCopiesStartWhole) {
  const Template<Probe> recipe("copy", [this](Object& object) { object.Add<Probe>(trace).notesHooks = true; });
  EXPECT_TRUE(recipe->notesHooks);
  EXPECT_THAT(trace, IsEmpty());
  // The copy is filled in completely before its hooks run, so the flag set in the recipe is
  // already on when "create" comes.
  recipe.Instantiate(engine.StartScene());
  EXPECT_THAT(trace, ElementsAre("copy.create", "copy.enable"));
}

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST_F(SceneTest, TransformsAreLeftHandedAndKeepTheirWorldPose) {
  Object& parent = engine.StartScene().AddChild("parent", {1, 0, 0});
  Object& child = parent.AddChild("child", {0, 0, 1});
  EXPECT_THAT(child.Position(), IsNear(Vec3(1, 0, 1)));
  parent.SetLocalEuler({0, 90, 0});
  parent.SetLocalScale(2);
  // A turn of 90 degrees about y takes the child's offset from z to x and the scale doubles it: 1
  // + 2 = 3.
  EXPECT_THAT(child.Position(), IsNear(Vec3(3, 0, 0)));

  child.SetEuler({-30, 200, 45});
  child.SetParent(engine.StartScene());
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(3, 0, 0)));
  // Angles read back lie between 0 and 360, so -30 comes back as 330. A negative x angle looks
  // upwards.
  EXPECT_THAT(child.LocalEuler(), IsNear(Vec3(330, 200, 45)));
  EXPECT_GT(child.Forward().y, 0);
  EXPECT_THAT(LookRotation(child.Forward()) * kForward, IsNear(child.Forward()));
}

TEST_F(SceneTest, WhatMovesInTheFixedStepIsDrawnInterpolated) {
  struct Mover final : Component {
    // Climbs by the length of each step, so after n steps the height equals n steps of time.
    void OnFixedStep(float seconds) override { GetObject().SetLocalY(GetObject().LocalPosition().y + seconds); }
  };
  Object& child = engine.StartScene().AddChild("mover").Add<Mover>().GetObject().AddChild("child");
  RunFrames(2);
  for (int frame = 0; frame < 12; ++frame) {
    RunFrames(1);
    // The draw blends the last two steps by the time left over, which puts the child exactly one
    // step behind the clock. Reading it from a child shows that the parent's blended pose is
    // passed down.
    EXPECT_NEAR(child.DrawMatrix()[3].y, engine.Time() - Engine::kStepSeconds, 1e-3);
  }
}

TEST_F(SceneTest, AnInstantClickIsSeenAsAPressAndThenARelease) {
  engine.input.Push(PointerEvent{PointerEvent::Kind::Press, {1, 2}});
  // Both events arrive before a single frame runs; they are handed out over two frames so that
  // neither is lost.
  engine.input.Push(PointerEvent{PointerEvent::Kind::Release, {1, 2}});
  RunFrames(1);
  EXPECT_TRUE(engine.input.WasPointerPressed() && !engine.input.WasPointerReleased());
  RunFrames(1);
  EXPECT_TRUE(engine.input.WasPointerReleased() && !engine.input.IsPointerHeld());
}

TEST_F(SceneTest, InTheBackgroundNothingRunsAndTheHeldFingerIsLiftedAtOnce) {
  Probe& probe = AddProbe("p");
  probe.notesHooks = true;
  engine.input.Push(PointerEvent{PointerEvent::Kind::Press, {1, 2}});
  RunFrames(1);
  probe.StartRoutine(probe.NoteAfter(Seconds{0.1f}, "routine"));
  TakeTrace();
  const double time = engine.Time();

  engine.SetPaused(true);
  // Checked before any frame runs: pausing itself lifts the finger.
  EXPECT_TRUE(engine.input.WasPointerReleased() && !engine.input.IsPointerHeld());
  engine.input.Push(PointerEvent{PointerEvent::Kind::Press, {3, 4}});
  RunFrames(30);
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_EQ(engine.Time(), time);

  engine.SetPaused(false);
  RunFrames(1);
  EXPECT_FALSE(engine.input.IsPointerHeld()) << "a touch in the background went to another app";
  // Thirty paused frames are half a second. Had they counted, there would be several fixed steps
  // here and the 0.1 s routine would have noted its end.
  EXPECT_THAT(TakeTrace(), ElementsAre("p.fixed", "p.frame", "p.late"));
}

TEST(PerRunValue, IsPutBackWhenTheEngineEnds) {
  // The reference outlives the engine; what ends with the engine's block is the changed value,
  // which goes back to 1.
  static int& level = PerRun(1);
  {
    const Engine engine;
    level = 9;
  }
  EXPECT_EQ(level, 1);
}

}  // namespace
}  // namespace orbitra
