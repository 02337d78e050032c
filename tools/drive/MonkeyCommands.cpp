#include <fmt/core.h>
#include <fmt/format.h>

#include <array>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>

#include "backend/sync/UserDataHnadler.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"
#include "drive/BackendLink.h"
#include "drive/Commands.h"
#include "drive/Menu.h"
#include "drive/Screen.h"
#include "drive/Script.h"
#include "local_backend/SimulatedTransport.h"
#include "platform/base/Random.h"
#include "platform/ui/Interface.h"

namespace orbitra::drive {
namespace {

/// Keeps the monkey's choices apart from those of the player's hand, which share the driver's seed.
constexpr std::uint64_t kMonkeySeedSalt = 0x6d6f6e6b6579;
/// So many of the last inputs are given, as script lines, with a failure.
constexpr std::size_t kRememberedInputs = 40;
/// Longer than this with nothing to tap, in the foreground, is a dead end. The longest stated wait is far shorter.
constexpr float kDeadEndSeconds = Driver::kPatienceSeconds;
constexpr float kLongestHoldSeconds = 1.5f;
constexpr float kLongestWaitSeconds = 2.0f;
constexpr float kLongestClockJumpSeconds = 3 * 24 * 3600;

/// What players type into a name field, and what they should not.
constexpr std::array kTexts = {"a",
                               "Zoë",
                               "12345",
                               "  ",
                               "名前",
                               "%s%n{}",
                               "<b>&amp;</b>",
                               "\\\"'",
                               "🙂🙂",
                               "0",
                               "aVeryLongNameThatGoesOnAndOnPastAnyField",
                               "-1",
                               "\t"};

/// The totals that may never fall below nothing, as the player sees them and as the backend has them.
constexpr std::array kTotals = {"/coins",        "/kaboom",        "/slowtime",
                                "/server/coins", "/server/kaboom", "/server/slowtime"};

/// What `monkey` keeps from one command to the next, so that two short runs are one long one.
struct Monkey {
  std::optional<Random> random;
  bool isAway = false;
  std::uint64_t inputs = 0;
  /// The frame at which a button could last be tapped.
  std::uint64_t lastTappableFrame = 0;
  std::deque<std::string> lastLines;
  /// The backend's calls handled when its totals were last checked.
  std::uint64_t callsChecked = ~std::uint64_t{0};
};

class MonkeyRun {
 public:
  explicit MonkeyRun(Script& script) : script_(script), driver_(script.driver), monkey_(driver_.Kept<Monkey>()) {
    if (!monkey_.random) monkey_.random.emplace(driver_.options.seed ^ kMonkeySeedSalt);
  }

  void Run(long count) {
    driver_.Start();
    monkey_.lastTappableFrame = driver_.FramesRun();
    for (long input = 0; input < count; ++input) {
      ++monkey_.inputs;
      Guarded([&] { OneInput(); });
      CheckTotals();
      CheckForDeadEnd();
    }
    if (monkey_.isAway) Do("foreground", [&] { SetAway(false); });
    Guarded([&] { GoToMenu(driver_); });
  }

 private:
  Random& Dice() { return *monkey_.random; }

  /// Runs an input, starting the game again when the input has closed it, as its player would.
  void Guarded(const std::function<void()>& input) {
    try {
      input();
    } catch (const ScriptFailure& failure) {
      if (!driver_.HasQuit()) Fail(failure.what());
    }
    if (driver_.HasQuit()) Do("restart", [&] { driver_.Restart(); });
  }

  void Do(std::string line, const std::function<void()>& input) {
    monkey_.lastLines.push_back(std::move(line));
    if (monkey_.lastLines.size() > kRememberedInputs) monkey_.lastLines.pop_front();
    input();
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    const std::vector<std::string> tappable = driver_.HasStarted() ? TappablePaths() : std::vector<std::string>{};
    throw ScriptFailure(fmt::format("input {} of seed {}: {}\nthe last inputs were:\n{}\nthese could be tapped: {}",
                                    monkey_.inputs, driver_.options.seed, reason, fmt::join(monkey_.lastLines, "\n"),
                                    fmt::join(tappable, ", ")));
  }

  void OneInput() {
    struct Choice {
      int weight;
      void (MonkeyRun::*input)();
    };
    static constexpr std::array kChoices = {
        Choice{30, &MonkeyRun::TapButton},  Choice{12, &MonkeyRun::TapAnywhere}, Choice{6, &MonkeyRun::Hold},
        Choice{3, &MonkeyRun::PressOnly},   Choice{3, &MonkeyRun::ReleaseOnly},  Choice{4, &MonkeyRun::Swipe},
        Choice{8, &MonkeyRun::Back},        Choice{3, &MonkeyRun::Type},         Choice{12, &MonkeyRun::Wait},
        Choice{2, &MonkeyRun::FlipNetwork}, Choice{2, &MonkeyRun::FlipBackend},  Choice{2, &MonkeyRun::FlipFocus},
        Choice{1, &MonkeyRun::JumpClock},   Choice{1, &MonkeyRun::Restart},
    };
    static constexpr int kTotalWeight = [] {
      int total = 0;
      for (const Choice& choice : kChoices) total += choice.weight;
      return total;
    }();
    int roll = Dice().Range(0, kTotalWeight);
    for (const Choice& choice : kChoices) {
      if ((roll -= choice.weight) < 0) return (this->*choice.input)();
    }
  }

  /// A spot on the screen, as the script's `press` names it.
  std::pair<float, float> Spot() {
    const float fromLeft = Dice().Fraction();
    const float fromTop = Dice().Fraction();
    return {fromLeft, fromTop};
  }
  Vec2 Pixels(std::pair<float, float> spot) const { return driver_.PixelsAt(spot.first, spot.second); }

  /// Taps at once where the button is now: a frame between looking and tapping could take it away.
  void TapButton() {
    if (Engine::Get().input.IsPointerHeld()) ReleaseOnly();
    std::vector<Interface::Control> controls = Interface::Get().Controls();
    std::erase_if(controls, [](const Interface::Control& control) { return !control.CanBeTapped(); });
    if (controls.empty()) return TapAnywhere();
    const Interface::Control& control = controls[Dice().Range(0, static_cast<int>(controls.size()))];
    Do("tap " + control.path, [&] {
      driver_.Press(control.center);
      driver_.Release();
    });
  }

  void TapAnywhere() {
    const auto spot = Spot();
    Do(fmt::format("press {:.3f} {:.3f}\nrelease", spot.first, spot.second), [&] { driver_.Tap(Pixels(spot)); });
  }

  void Hold() {
    const auto spot = Spot();
    const float seconds = Dice().Range(0.0f, kLongestHoldSeconds);
    Do(fmt::format("press {:.3f} {:.3f}\nwait {:.3f}\nrelease", spot.first, spot.second, seconds), [&] {
      driver_.Press(Pixels(spot));
      driver_.Wait(seconds);
      driver_.Release();
    });
  }

  void PressOnly() {
    const auto spot = Spot();
    Do(fmt::format("press {:.3f} {:.3f}", spot.first, spot.second), [&] { driver_.Press(Pixels(spot)); });
  }

  void ReleaseOnly() {
    Do("release", [&] { driver_.Release(); });
  }

  void Swipe() {
    static constexpr std::array<std::pair<const char*, Vec2>, 4> kWays = {
        {{"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}}};
    const auto& way = kWays[Dice().Range(0, kWays.size())];
    Do(fmt::format("swipe {}", way.first), [&] { driver_.Swipe(way.second); });
  }

  void Back() {
    Do("back", [&] { driver_.PressKey(Key::Back); });
  }

  void Type() {
    const std::string text = kTexts[Dice().Range(0, kTexts.size())];
    Do("type " + text, [&] { driver_.Type(text); });
  }

  /// Mostly a moment, now and then a pause.
  void Wait() {
    const float fraction = Dice().Fraction();
    const float seconds = fraction * fraction * kLongestWaitSeconds;
    Do(fmt::format("wait {:.3f}", seconds), [&] { driver_.Wait(seconds); });
  }

  void FlipNetwork() {
    const bool isOn = !driver_.network->isOn;
    Do(fmt::format("network {}", isOn ? "on" : "off"), [&] { driver_.network->isOn = isOn; });
  }

  void FlipBackend() {
    const bool isRefusing = !driver_.transport->isRefusing;
    Do(fmt::format("backend {}", isRefusing ? "failing" : "ok"), [&] { driver_.transport->isRefusing = isRefusing; });
  }

  void SetAway(bool isAway) {
    monkey_.isAway = isAway;
    driver_.SetInBackground(isAway);
  }

  void FlipFocus() {
    const bool isAway = !monkey_.isAway;
    Do(isAway ? "background" : "foreground", [&] { SetAway(isAway); });
  }

  void JumpClock() {
    const float fraction = Dice().Fraction();
    const auto seconds = static_cast<int>(fraction * fraction * fraction * kLongestClockJumpSeconds);
    Do(fmt::format("clock +{}", seconds), [&] { driver_.clock->Advance(seconds); });
  }

  void Restart() {
    Do("restart", [&] {
      monkey_.isAway = false;
      driver_.Restart();
    });
  }

  /// The backend's totals are read again only after it has handled a call: each read is a login, which writes.
  void CheckTotals() {
    if (driver_.backend->CallsHandled() == monkey_.callsChecked) return CheckPlayerTotals();
    const Json status = script_.CurrentStatus();
    monkey_.callsChecked = driver_.backend->CallsHandled();
    for (const char* total : kTotals) {
      if (!std::string_view(total).starts_with("/server") && !ArePlayerTotalsShown()) continue;
      const Json value = status.value(Json::json_pointer(total), Json());
      if (value.is_number() && value.get<double>() < 0) Fail(fmt::format("{} is {}", total + 1, DumpJson(value)));
    }
  }

  /// Before the player is known the totals are not yet the player's, and nothing shows them.
  static bool ArePlayerTotalsShown() {
    using enum StateEvents;
    const StateEvents state = CGameFSM::Instance().CurrentStateEvent();
    return state != NONE_STATE && state != SPLASHSCREEN_STATE && state != AGE_GETTING_STATE && state != LOGIN_STATE;
  }

  void CheckPlayerTotals() const {
    if (!ArePlayerTotalsShown()) return;
    const UserDataHnadler& store = *AppController::Instance().userDataHnadler;
    const std::pair<const char*, int> totals[] = {
        {"coins", store.GetTotalCoin()}, {"kaboom", store.GetTotalKaboom()}, {"slowtime", store.GetTotalSlowtime()}};
    for (const auto& [name, value] : totals) {
      if (value < 0) Fail(fmt::format("{} is {}", name, value));
    }
  }

  void CheckForDeadEnd() {
    const bool canTap = std::ranges::any_of(Interface::Get().Controls(), &Interface::Control::CanBeTapped);
    if (canTap || monkey_.isAway) monkey_.lastTappableFrame = driver_.FramesRun();
    const float seconds = static_cast<float>(driver_.FramesRun() - monkey_.lastTappableFrame) * Driver::kFrameSeconds;
    if (seconds > kDeadEndSeconds) Fail(fmt::format("a dead end: nothing could be tapped for {:.0f} s", seconds));
  }

  Script& script_;
  Driver& driver_;
  Monkey& monkey_;
};

}  // namespace

void AddMonkeyCommands(Script& script) {
  script.AddCommand("monkey", [&](Arguments& arguments) {
    const float count = arguments.Number();
    if (count < 0 || count != static_cast<float>(static_cast<long>(count))) {
      throw ScriptFailure("monkey wants a whole number of inputs");
    }
    MonkeyRun(script).Run(static_cast<long>(count));
  });
}

}  // namespace orbitra::drive
