/*
 * Condenses raw timings into one value with Percentile and prints it with PrintFigure beside its
 * Target. The value and the target's bounds both go through Number, so they are rounded alike,
 * while IsMet compares the unrounded value.
 */
#include "bench/Bench.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace orbitra::bench {

double CpuStopwatch::Now() {
  constexpr double kMillisecondsInSecond = 1e3;
  constexpr double kNanosecondsInMillisecond = 1e6;
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * kMillisecondsInSecond +
         static_cast<double>(now.tv_nsec) / kNanosecondsInMillisecond;
}

// Sorts its own copy, so the caller's order stays. Of 20 values a share of 0.5 picks index 10, the
// upper of the middle two; a share of 1 is held at the last index.
double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(std::min(static_cast<std::size_t>(share * static_cast<double>(values.size())), values.size() - 1));
}

std::string Target::Text() const {
  if (std::isinf(least)) return "≤ " + Number(most);
  if (std::isinf(most)) return "≥ " + Number(least);
  return Number(least) + "–" + Number(most);
}

// So 12 stays "12", 1.234 gives "1.23", 12.34 gives "12.3" and 123.4 gives "123".
std::string Number(double value) {
  constexpr double kWhole = 100;
  constexpr double kTenths = 10;
  const bool isWhole = value == std::round(value);
  const int decimals = isWhole || std::abs(value) >= kWhole ? 0 : std::abs(value) >= kTenths ? 1 : 2;
  return fmt::format("{:.{}f}", value, decimals);
}

void PrintFigure(std::string_view name, double value, std::string_view unit, Target target) {
  fmt::print("{:<62}{:>8} {:<4} target {:<10}{}\n", name, Number(value), unit, target.Text(),
             target.IsMet(value) ? "" : "MISSED");
  // The figures come one by one over minutes; whoever watches should see each as it comes.
  std::fflush(stdout);
}

}  // namespace orbitra::bench
