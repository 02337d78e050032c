/*
 * Tests the errors that reach whoever runs a drive script: a bad or unmet line, and a login answer
 * that lacks the account's data. The first part runs short scripts against a new Driver each time.
 * The second puts a small HTTP server on loopback in place of the backend and points the driver's
 * settings at it.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <sstream>
#include <thread>

#include "drive/BackendLink.h"
#include "drive/Driver.h"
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

TEST(BackendLink, ALoginAnsweredWithoutTheAccountsDataIsSaidSo) {
  httplib::Server server;
  // Every client call gets this same successful login, which holds a ticket but nothing about the
  // account's data.
  server.Post(R"(/Client/\w+)", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"code":200,"data":{"PlayFabId":"A1","SessionTicket":"t","NewlyCreated":false}})",
                         "application/json");
  });
  // Binding comes before the thread starts, so the port is known and connections can queue even if
  // the thread is slow to listen.
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread serving([&] { server.listen_after_bind(); });
  DriverOptions options;
  options.settings.backend.url = "http://127.0.0.1:" + std::to_string(port);
  Driver driver(options);
  driver.Start();
  BackendLink& link = *driver.backend;
  // EXPECT_THROW checks only the type, so the inner catch compares the message and throws the
  // failure on.
  EXPECT_THROW(
      {
        try {
          link.ReadAccount();
        } catch (const ScriptFailure& failure) {
          EXPECT_STREQ(failure.what(), "the backend answered the login without the account's data");
          throw;
        }
      },
      ScriptFailure);
  // This makes listen_after_bind return; without it the join would wait forever.
  server.stop();
  serving.join();
}

}  // namespace
}  // namespace orbitra::drive
