/*
 * Plays each level many times with an imprecise simulated player, to tell how often it is won and
 * how long a win takes. CountLevels first asks the game how many levels there are, then
 * MeasureLevels spreads all the tries over worker processes, each running PlayOnce. The results
 * come back as one flat list in order of index, which is cut into one slice per level for
 * PrintLevel. A missed target is only marked in the printed line and does not make the measure
 * fail.
 */
#include <fmt/core.h>

#include <sstream>

#include "bench/Bench.h"
#include "bench/Workers.h"
#include "core/pages/CUIManager.h"
#include "core/states/CGameFSM.h"
#include "drive/Script.h"

namespace orbitra::bench {
namespace {

/// A person's timing error, in seconds.
constexpr float kJitterSeconds = 0.06f;
/// The first levels teach, and nearly everyone should pass them at once.
constexpr int kGentleLevels = 5;
constexpr double kGentleWinShare = 0.9;
constexpr double kLeastWinShare = 0.25;
// Bounds for the median play time of the won tries, in seconds of game time.
constexpr double kShortestSeconds = 30;
constexpr double kLongestSeconds = 180;

// The outcome of one try, handed back from a worker process, so it holds only plain values.
struct Try {
  bool isWon = false;
  /// The driver could neither win nor lose: a dead end, or a fault of its own, whose reason went to standard error. A
  /// try whose process died keeps this.
  bool isBroken = true;
  double seconds = 0;
};

// Starts the game in a worker rather than here, so this process never holds a running game. A
// count of 0 is taken by MeasureLevels as a failed start.
int CountLevels() {
  return RunInWorkers(1, 1,
                      [](int) {
                        drive::Driver driver;
                        driver.Start();
                        return static_cast<int>(std::ssize(CGameFSM::Instance().m_AllLevelData.AllLevel));
                      })
      .front();
}

/// A returning player who has reached `level` plays it once, from the menu's play button to the level-won page, and
/// takes no continue.
Try PlayOnce(int level, int seed) {
  drive::Driver driver({.seed = static_cast<std::uint64_t>(seed)});
  std::ostringstream ignored;
  drive::Script script(driver, ignored);
  const auto broken = [&](const Status& status) {
    fmt::print(stderr, "Level {}, seed {}: {}\n", level, seed, status.Error());
    return Try{};
  };
  const std::string approach = fmt::format("account level={}\nto menu\njitter {}\ntap BtnPlay", level, kJitterSeconds);
  if (const Status ready = script.Run(approach); !ready) return broken(ready);

  const long firstFrame = Engine::Get().FrameNumber();
  const Status played = script.Run("play level");
  // Counted in frames, not on the wall clock, so a slow machine or many jobs side by side do not
  // lengthen the play time.
  const double seconds = static_cast<double>(Engine::Get().FrameNumber() - firstFrame) * drive::Driver::kFrameSeconds;
  if (played) return {.isWon = true, .isBroken = false, .seconds = seconds};
  // The script fails both on a lost level and on a driver that got stuck; the game-over page tells
  // the loss apart, so only the rest is reported as broken.
  if (CUIManager::Instance().IsPageOn(EUIPageId::UIGameOver)) return {.isBroken = false, .seconds = seconds};
  return broken(played);
}

void PrintLevel(int level, const std::vector<Try>& tries) {
  std::vector<double> wonSeconds;
  int broken = 0;
  for (const Try& attempt : tries) {
    if (attempt.isWon) wonSeconds.push_back(attempt.seconds);
    broken += attempt.isBroken ? 1 : 0;
  }
  // Broken tries stay in the divisor, so they lower the win share just as losses do. With 20
  // tries, 18 wins give 90%, which just meets the target of a gentle level.
  const double winShare = static_cast<double>(wonSeconds.size()) / static_cast<double>(tries.size());
  const Target wins = Target::AtLeast(100 * (level <= kGentleLevels ? kGentleWinShare : kLeastWinShare));
  const Target seconds = Target::Between(kShortestSeconds, kLongestSeconds);
  const auto mark = [](const Target& target, double value) { return target.IsMet(value) ? "" : " MISSED"; };

  std::string line = fmt::format("Level {:>2}: wins {:>4.0f}% target {:<6}{:<7}", level, 100 * winShare,
                                 wins.Text() + "%", mark(wins, 100 * winShare));
  // Median needs at least one value, so a level without a win gets a remark in place of a play
  // time.
  if (wonSeconds.empty()) {
    line += "  never won, so no play time";
  } else {
    const double median = Median(wonSeconds);
    line += fmt::format("  play time {:>4.0f} s target {}{}", median, seconds.Text(), mark(seconds, median));
  }
  if (broken > 0) line += fmt::format("  ({} of the tries broke off)", broken);
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

}  // namespace

Status MeasureLevels(const BenchOptions& options) {
  const int levels = CountLevels();
  if (levels == 0) return Failure{"the game has no levels, or could not be started"};
  fmt::print(
      "Each level played {} times with a timing error of {} s, without a continue; the play time is the median "
      "of the wins.\n",
      options.tries, kJitterSeconds);

  const std::vector<Try> tries = RunInWorkers(levels * options.tries, options.jobs, [&](int index) {
    // With 20 tries, index 45 is level 3 with seed 6. Every level is played with the same seeds,
    // from 1 up to the number of tries.
    return PlayOnce(1 + index / options.tries, 1 + index % options.tries);
  });
  for (int level = 1; level <= levels; ++level) {
    // The reverse of the index split above: with 20 tries, level 3 owns the results from 40 up to
    // 59.
    const auto first = tries.begin() + (level - 1) * options.tries;
    PrintLevel(level, {first, first + options.tries});
  }
  return kOk;
}

}  // namespace orbitra::bench
