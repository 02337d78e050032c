/*
 * Fires a small ball through triggers and at solids, then checks which contacts the engine
 * reports, in what order and in which step. The fixture builds one engine and one ball, which Fire
 * resets for each shot and RunSteps moves on. Contacts reach a Witness on the ball or on a box,
 * which keeps them as text and can run a callback on a solid hit. The last test uses the same
 * boxes for pointer taps.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace orbitra {
namespace {

using testing::ElementsAre;

constexpr float kBallRadius = 0.03f;
constexpr float kRingRadius = 0.4f;

class Witness final : public Component {
 public:
  struct Report {
    std::string what;
    long step;
  };

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Report& report : reports) names.push_back(report.what);
    return names;
  }

  std::vector<Report> reports;
  std::function<void(Collider&)> onCollision = [](Collider&) {};

 private:
  void Note(const std::string& what) { reports.push_back({what, Engine::Get().StepNumber()}); }
  void OnTriggerEnter(Collider& other) override { Note("enter " + other.GetObject().Name()); }
  void OnTriggerExit(Collider& other) override {
    // Only objects tagged "Box" have their exits noted, so leaving a "RingCurve" segment does not
    // upset the counts in the ring test.
    if (other.HasTag("Box")) Note("exit " + other.GetObject().Name());
  }
  void OnCollisionEnter(Collider& other) override {
    Note("hit " + other.GetObject().Name());
    // Comes after the note, so a callback that switches the ball off cannot lose the report.
    onCollision(other);
  }
  void OnTap() override { Note("tap"); }
};

class PhysicsTest : public testing::Test {
 protected:
  PhysicsTest() {
    ball.Add<Collider>(CollisionShapes::Sphere(kBallRadius));
    ball.SetActive(false);
  }

  Object& AddBox(const std::string& name, Vec3 center, Vec3 size, Collider::Kind kind = Collider::Kind::Solid) {
    Object& box = engine.StartScene().AddChild(name, center);
    box.SetTag("Box");
    box.Add<Collider>(CollisionShapes::Box(size), kind);
    return box;
  }
  void Fire(Vec3 from, Vec3 impulse) {
    // Switched off before the clearing, so that any report this brings is dropped as well.
    ball.SetActive(false);
    witness.reports.clear();
    ball.SetPosition(from);
    ball.SetActive(true);
    body.AddImpulse(impulse);
  }
  void RunSteps(int count) {
    while (count-- > 0) engine.RunFrame(Engine::kStepSeconds);
  }

  Engine engine{1};
  Object& ball = engine.StartScene().AddChild("ball");
  Rigidbody& body = ball.Add<Rigidbody>();
  Witness& witness = ball.Add<Witness>();
};

TEST_F(PhysicsTest, NoShotPassesAThinTurningRingOrATileUnreported) {
  struct Turner final : Component {
    void OnFixedStep(float seconds) override { GetObject().Rotate({0, speed * seconds, 0}); }
    float speed = 0;
  };
  constexpr int kSegments = 4;
  constexpr float kSegmentDegrees = 360.0f / kSegments;
  const Vec3 center{7, 0, 31};
  Object& ring = engine.StartScene().AddChild("ring", center);
  ring.SetLocalScale({1.2f, 0.9f, 1.2f});
  auto& turner = ring.Add<Turner>();
  for (int index = 0; index < kSegments; ++index) {
    Object& segment = ring.AddChild(std::to_string(index));
    segment.SetTag("RingCurve");
    segment.SetLocalEuler({0, static_cast<float>(index) * kSegmentDegrees, 0});
    segment.Add<Collider>(CollisionShapes::Arc({kRingRadius - 0.005f, kRingRadius, -0.6f, 0.2f, 0, kSegmentDegrees}),
                          Collider::Kind::Trigger);
  }
  AddBox("tile", center, {0.3f, 1.6f, 0.005f});
  witness.onCollision = [this](Collider&) { ball.SetActive(false); };

  int borderShots = 0;
  for (int shot = 0; shot < 10000; ++shot) {
    Random& random = engine.random;
    turner.speed = random.Range(-200.0f, 200.0f);
    ring.SetLocalEuler({0, random.Range(0.0f, 360.0f), 0});
    body.useGravity = shot % 2 == 0;
    Fire(center - kForward * random.Range(1.0f, 1.3f), {0, random.Range(-1.0f, 0.3f), random.Range(5.0f, 11.0f)});
    while (witness.reports.empty() && ball.Position().z < center.z) RunSteps(1);
    ASSERT_FALSE(witness.reports.empty()) << "shot " << shot << " passed the ring";

    // Where the line of fire meets the ring, in the ring's own turn, in the step of the first report.
    const float yaw = Repeat(180 - ring.LocalEuler().y, 360);
    const float fromBorder = std::abs(Radians(std::remainder(yaw, kSegmentDegrees))) * kRingRadius * 1.2f;
    const std::vector<std::string> met = witness.Names();
    ASSERT_THAT(met, testing::Contains("enter " + std::to_string(static_cast<int>(yaw / kSegmentDegrees))));
    // Nearer than 0.8 ball radii both segments must report, in one step; beyond 1.2 only one may.
    // In between, no count is demanded.
    if (fromBorder < 0.8f * kBallRadius) {
      ++borderShots;
      ASSERT_EQ(met.size(), 2u) << "shot " << shot << " came in " << fromBorder << " from a border";
      ASSERT_EQ(witness.reports[0].step, witness.reports[1].step) << "shot " << shot;
    } else if (fromBorder > 1.2f * kBallRadius) {
      ASSERT_EQ(met.size(), 1u) << "shot " << shot << " touched a segment " << fromBorder << " away";
    }

    while (ball.IsShown() && ball.Position().z < center.z + 1) RunSteps(1);
    ASSERT_EQ(witness.reports.back().what, "hit tile") << "shot " << shot;
  }
  // The band of 0.024 on both sides of a border covers about 5.7 of every 90 degrees, so evenly
  // spread turns put some 640 of the 10000 shots in it.
  EXPECT_GT(borderShots, 300);
}

TEST_F(PhysicsTest, ABodyPassesTriggersAndReboundsFromSolids) {
  AddBox("gate", {0, 0, 0.5f}, {1, 1, 0.2f}, Collider::Kind::Trigger);
  AddBox("off", {0, 0, 0.8f}, {1, 1, 0.1f}).Get<Collider>()->SetEnabled(false);
  AddBox("wall", {0, 0, 1.5f}, {1, 1, 0.1f});
  body.useGravity = false;
  Fire({}, {0, 0, 10});
  RunSteps(10);
  // The list is exact, so the disabled box at 0.8 must neither report nor stop the ball.
  EXPECT_THAT(witness.Names(), ElementsAre("enter gate", "exit gate", "hit wall"));
  EXPECT_NEAR(body.Velocity().z, -10 * body.bounciness, 0.01);

  body.useGravity = true;
  body.SetFrozen(true);
  const Vec3 frozenAt = ball.Position();
  RunSteps(5);
  EXPECT_EQ(ball.Position(), frozenAt);
}

TEST_F(PhysicsTest, BothSolidsOfABorderHearOfABodyThatTheFirstPutsAway) {
  std::vector<Witness*> halves;
  // The halves span x from -0.5 to 0 and from 0 to 0.5, so a ball flying along x = 0 meets both.
  // Whichever hears first switches it off, and the other must still be told.
  for (const float x : {-0.25f, 0.25f}) {
    halves.push_back(&AddBox("half", {x, 0, 1}, {0.5f, 1, 0.1f}).Add<Witness>());
    halves.back()->onCollision = [](Collider& other) { other.SetActive(false); };
  }
  Fire({}, {0, 0, 8});
  RunSteps(10);
  for (const Witness* half : halves) EXPECT_THAT(half->Names(), ElementsAre("hit ball"));
}

TEST_F(PhysicsTest, ATapReachesTheNearestColliderAndASwipeNone) {
  engine.StartScene().AddChild("camera").Add<Camera>();
  const auto& behind = AddBox("behind", {0, 0, 8}, Vec3(4)).Add<Witness>();
  const auto& inFront = AddBox("in front", {0, 0, 4}, Vec3(1)).Add<Witness>();
  const Vec2 middle = engine.screenSize / 2.0f;
  // The first gesture ends 60 pixels away, the second where it began, so a single tap in the list
  // means the swipe gave none.
  for (const Vec2& end : {middle + Vec2(0, 60), middle}) {
    engine.input.Push(PointerEvent{PointerEvent::Kind::Press, middle});
    engine.input.Push(PointerEvent{PointerEvent::Kind::Release, end});
    RunSteps(2);
  }
  EXPECT_THAT(inFront.Names(), ElementsAre("tap"));
  EXPECT_TRUE(behind.reports.empty());
}

}  // namespace
}  // namespace orbitra
