#include <gmock/gmock.h>

#include <sstream>

#include "drive/Script.h"

namespace orbitra::drive {
namespace {

TEST(Script, ALineThatDoesNotHoldIsNamedWithItsReasonAndTheStatus) {
  const std::pair<std::string, std::string> cases[] = {
      {"dance", "there is no command \"dance\""},
      {"wait soon", "expected a number"},
      {"wait 0 1", "too much"},
      {"press 2 0", "from 0 to 1"},
      {"swipe sideways", "expected up|down|left|right"},
      {"until state NO_SUCH_STATE", "there is no \"NO_SUCH_STATE\""},
      {"until state CHEST_STATE", "waited in vain"},
      {"expect scene Moon", "scene is \"Start\""},
      {"expect weather fine", "no key \"weather\""},
  };
  for (const auto& [line, reason] : cases) {
    Driver driver;
    std::ostringstream output;
    const Status outcome = Script(driver, output).Run("# a comment\n" + line + "\nstatus");
    EXPECT_THAT(outcome.Error(), testing::AllOf(testing::StartsWith("line 2: " + line), testing::HasSubstr(reason),
                                                testing::HasSubstr("\"state\":")));
    EXPECT_EQ(output.str(), "");
  }
}

}  // namespace
}  // namespace orbitra::drive
