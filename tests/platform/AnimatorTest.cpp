/*
 * Plays small animation clips on a two-object scene and checks the pose after a counted number of
 * frames. The clips and the transitions between them come from one JSON text, parsed into an
 * AnimationSet that the Animator follows. Tests set a trigger or a flag, or play a clip directly,
 * then run frames of a tenth of a second and read the arm's transform. The last test feeds the
 * parser faulty texts and loads every animation in the assets folder.
 */
#include "platform/scene/Animator.h"

#include <gmock/gmock.h>

#include "platform/scene/AnimationSet.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Assets.h"

namespace orbitra {
namespace {

// Times are in seconds. Hop is entered by a trigger and leads back to Idle by itself, Swell loops
// until its flag is cleared, and Grow has no transition to it, so it runs only when played by
// name.
constexpr const char* kFile = R"({
  "start": "Idle",
  "clips": {
    "Idle": {},
    "Grow": {"tracks": {"Arm": {"scale": [[0, 1], [1, 3]]}}},
    "Hop": {"next": "Idle", "tracks": {"Arm": {"position": [[0, 0], [1, 10, "Linear"]], "visible": [[0, true], [0.7, false]]}}},
    "Swell": {"loop": true, "tracks": {"Arm": {"scale": [[0, 1], [1, 3, "Linear"]]}}}},
  "transitions": [{"to": "Hop", "trigger": "Go"}, {"to": "Swell", "flag": "Big"},
                  {"from": "Swell", "to": "Idle", "flag": "Big", "is": false}]})";

class AnimatorTest : public testing::Test {
 protected:
  void Run(int tenths) {
    while (tenths-- > 0) engine.RunFrame(0.1f);
  }

  // The order matters: each member is built from the one before it, and the arm must exist before
  // the animator whose tracks name it.
  Engine engine;
  Object& figure = engine.StartScene().AddChild("Figure");
  Object& arm = figure.AddChild("Arm", {0, 5, 0});
  Animator& animator = figure.Add<Animator>(AnimationSet::Parse("Figure.json", kFile));
};

TEST_F(AnimatorTest, ATriggeredClipPlaysOnTopOfThePoseAndPutsItBack) {
  std::vector<std::string> ended;
  animator.onClipEnd.Add(&animator, [&](const std::string& clip) { ended.push_back(clip); });
  // The frame that enters a clip shows it at time 0, so six frames reach 0.5 s. Hop then adds 5 to
  // the arm's own height of 5, giving 10.
  animator.SetTrigger("Go");
  Run(6);
  EXPECT_NEAR(arm.LocalPosition().y, 10, 1e-3);
  // With 5 of the 110 coming from the clip, the arm's own height is now taken to be 105, which is
  // what remains once Hop ends.
  arm.SetLocalY(110);
  // Now at 0.8 s, past the key at 0.7 that hides the arm.
  Run(3);
  EXPECT_FALSE(arm.IsActive());
  Run(2);
  EXPECT_THAT(ended, testing::ElementsAre("Hop"));
  EXPECT_NEAR(arm.LocalPosition().y, 105, 1e-3);
  EXPECT_TRUE(arm.IsActive());
}

TEST_F(AnimatorTest, AFlagHoldsALoopUntilItIsClearedOrTheObjectHidden) {
  animator.SetFlag("Big", true);
  // Sixteen frames reach 1.5 s, halfway through the second round of a one-second loop, so the
  // scale is 1 + 2 * 0.5 = 2.
  Run(16);
  EXPECT_NEAR(arm.LocalScale().x, 2, 1e-3);
  animator.SetFlag("Big", false);
  Run(1);
  EXPECT_EQ(arm.LocalScale(), Vec3(1));

  animator.SetFlag("Big", true);
  Run(5);
  // Hiding resets the animator, flag included: if Big were still set, the five frames after
  // showing would have led back into Swell.
  figure.SetActive(false);
  figure.SetActive(true);
  Run(5);
  EXPECT_EQ(animator.CurrentClip(), "Idle");
  EXPECT_EQ(arm.LocalScale(), Vec3(1));
}

TEST_F(AnimatorTest, AClipPlayedOnceHoldsItsLastPose) {
  figure.SetActive(false);
  // Played while hidden, the clip must wait for the object to be shown rather than be lost to the
  // reset.
  animator.Play("Grow", false);
  figure.SetActive(true);
  // Well beyond the clip's one second, so the last key's value of 3 has to hold instead of going
  // back to 1.
  Run(25);
  EXPECT_EQ(arm.LocalScale(), Vec3(3));
}

TEST(AnimationSetTest, RefusesFaultyFilesAndReadsTheShippedOnes) {
  for (const char* text : {R"({"clips": {}, "start": "None"})", R"({"clips": {"A": {"loops": true}}})",
                           R"({"clips": {"A": {"tracks": {"": {"scale": [[1, 1], [0, 2]]}}}}})",
                           R"({"clips": {"A": {"tracks": {"": {"scale": [[0, "big"]]}}}}})",
                           R"({"clips": {"A": {}}, "transitions": [{"to": "A"}]})"}) {
    EXPECT_THROW(AnimationSet::Parse("Bad.json", text), AssetError) << text;
  }
  for (const auto& file : std::filesystem::directory_iterator(Assets::Root() / "animations")) {
    // Load takes the name without its extension, hence the stem.
    EXPECT_NO_THROW(AnimationSet::Load("animations/" + file.path().stem().string())) << file;
  }
}

}  // namespace
}  // namespace orbitra
