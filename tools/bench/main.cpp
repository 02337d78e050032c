/*
 * Runs the chosen benchmarks one after another and turns their outcome into an exit code. One
 * table pairs each name with the function that takes the measure, and both the names accepted on
 * the command line and the run loop are drawn from it. The parsed options go unchanged to each
 * function that runs. A failed measure or an unusable command line gives exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <functional>
#include <thread>

#include "bench/Bench.h"

namespace {

using namespace orbitra;
using namespace orbitra::bench;

struct Measure {
  std::string name;
  std::function<Status(const BenchOptions&)> measure;
  /// Whether it runs only when it is named, as one that installs packages does.
  bool isOnlyWhenNamed = false;
};

/// In the order in which they run and print.
const std::vector<Measure> kMeasures = {
    {"levels", MeasureLevels}, {"start", MeasureStart},     {"frames", MeasureFrames},    {"install", MeasureInstall},
    {"boards", MeasureBoards}, {"backend", MeasureBackend}, {"peers", MeasurePeers, true}};

}  // namespace

int main(int argc, char** argv) try {
  BenchOptions options;
  // Leave half the machine to whatever else runs on it.
  options.jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / 2);
  std::vector<std::string> chosen;
  std::vector<std::string> names;
  names.reserve(kMeasures.size());
  for (const Measure& measure : kMeasures) names.push_back(measure.name);

  CLI::App command(
      "Measures how hard each level of Orbitra is, how fast the game starts and draws, how much memory and disk it "
      "takes, and how fast the local backend answers. Every figure is printed beside its target. It needs a display.",
      "orbitra-bench");
  command.add_option("--runs", options.runs, "Timed runs whose median is printed")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  command.add_option("--tries", options.tries, "Plays of each level")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  // The default is captured at this call, so `options.jobs` must have been worked out before it.
  command.add_option("--jobs", options.jobs, "Processes that play levels side by side")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  command.add_option("measures", chosen, "What to measure (default: everything but peers)")
      ->check(CLI::IsMember(names));
  try {
    command.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives here as an exception too. `exit` prints the text and gives 0 for
    // it, while CLI11's various error codes all become 1.
    return command.exit(error) == 0 ? 0 : 1;
  }

  // One measure that cannot be taken does not keep back the others.
  bool isComplete = true;
  for (const auto& [name, measure, isOnlyWhenNamed] : kMeasures) {
    const bool isNamed = std::ranges::find(chosen, name) != chosen.end();
    // With nothing named, all but `peers` run. With "peers start" just those two run, `start`
    // first, because the table sets the order and not the command line; a name given twice still
    // runs once.
    if (!isNamed && (!chosen.empty() || isOnlyWhenNamed)) continue;
    fmt::print("\n== {}\n", name);
    if (const Status measured = measure(options); !measured) {
      fmt::print(stderr, "orbitra-bench: {}: {}\n", name, measured.Error());
      isComplete = false;
    }
  }
  return isComplete ? 0 : 1;
} catch (const std::exception& error) {
  // An exception, unlike a returned `Failure`, ends the whole run.
  fmt::print(stderr, "orbitra-bench: {}\n", error.what());
  return 1;
}
