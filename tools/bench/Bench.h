#pragma once

#include <chrono>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

namespace orbitra::bench {

struct BenchOptions {
  /// Each timed figure is the median of this many runs.
  int runs = 5;
  /// How often each level is played to tell how hard it is.
  int tries = 20;
  /// Processes that play levels side by side. Timed runs are never shared out.
  int jobs = 1;
};

// Each prints its figures, one a line, beside their targets, and fails only when it could not measure. Those that open
// a window need a display.
Status MeasureLevels(const BenchOptions& options);
Status MeasureStart(const BenchOptions& options);
Status MeasureFrames(const BenchOptions& options);
Status MeasureInstall(const BenchOptions& options);
Status MeasureBoards(const BenchOptions& options);
/// `orbitra-backend` under many players, and under as many beside clients that leave their requests half-sent.
Status MeasureBackend(const BenchOptions& options);
/// Orbitra beside two other desktop games of Debian's, which must be installed.
Status MeasurePeers(const BenchOptions& options);

class Stopwatch {
 public:
  double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
};

/// The processor time of the whole process, every thread of the software GL driver included. Other programs on the
/// machine move it far less than they move the time on the wall.
class CpuStopwatch {
 public:
  double Milliseconds() const { return Now() - start_; }

 private:
  static double Now();

  double start_ = Now();
};

/// `share` runs from 0 to 1. There must be at least one value.
double Percentile(std::vector<double> values, double share);
inline double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

/// What a figure should be.
struct Target {
  static Target AtMost(double most) { return {.most = most}; }
  static Target AtLeast(double least) { return {.least = least}; }
  static Target Between(double least, double most) { return {.least = least, .most = most}; }

  bool IsMet(double value) const { return value >= least && value <= most; }
  /// Such as "≤ 12", "≥ 90" or "30–180".
  std::string Text() const;

  double least = -std::numeric_limits<double>::infinity();
  double most = std::numeric_limits<double>::infinity();
};

/// A number as wide as it needs, with fewer decimals the larger it is.
std::string Number(double value);

/// One line: the name, the value and its unit, the target, and "MISSED" when the value is off it.
void PrintFigure(std::string_view name, double value, std::string_view unit, Target target);

}  // namespace orbitra::bench
