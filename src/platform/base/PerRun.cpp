/*
 * Keeps a process-wide list of callbacks and runs them in the order they were added; they stay
 * listed for the next run.
 */
#include "platform/base/PerRun.h"

#include <vector>

namespace orbitra {
namespace {

// The list is built at its first use, so initializers of statics in other source files can add to
// it whatever order they run in.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void AtEndOfRun(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetPerRunValues() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace orbitra
